// zelvora-db: prepares and maintains the database the programs work on, using the same settings file.
//   zelvora-db init                      create or migrate the schema (again: changes nothing)
//   zelvora-db add-operator --login L --name N --level 1|2|3    (password: one line on standard input)
//   zelvora-db ensure-operator           when there is no operator, asks for the first manager
//   zelvora-db load-sample               load the fictional sample data
//   zelvora-db configure-postgres --host H --port P --name DB --user U   (password on standard input)
#include "database/config.h"
#include "database/database.h"
#include "database/password.h"
#include "database/schema.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

QTextStream& err() { static QTextStream s(stderr); return s; }
QTextStream& out() { static QTextStream s(stdout); return s; }

int fail(const QString& msg) {
    // The messages shared with the program break their lines with a carriage return.
    QString text = msg;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    err() << "zelvora-db: " << text << Qt::endl;
    return 1;
}

QString option(const QStringList& args, const QString& name) {
    const int i = args.indexOf(name);
    if (i < 0 || i + 1 >= args.size()) return QString();
    return args[i + 1];
}

QString readLine(bool hidden) {
    termios old{};
    const bool tty = isatty(STDIN_FILENO);
    if (hidden && tty) {
        tcgetattr(STDIN_FILENO, &old);
        termios quiet = old;
        quiet.c_lflag &= ~ECHO;
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (hidden && tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        std::fputs("\n", stderr);
    }
    QString s = QString::fromStdString(line);
    if (s.endsWith(u'\r')) s.chop(1);
    return s;
}

std::unique_ptr<Database> openDatabase(bool create) {
    DbSettings s = Config::databaseSettings();
    if (s.engine == Engine::SQLite) {
        if (!create && !QFileInfo::exists(s.path))
            throw Exception(QStringLiteral("O banco de dados %1 não existe: execute 'zelvora-db init'.").arg(s.path));
        QDir().mkpath(QFileInfo(s.path).absolutePath());
    }
    try {
        return Database::open(s);
    } catch (const EDatabaseError& e) {
        throw Exception(e.message() + QStringLiteral("\nConfiguração: ") + Config::settingsFile());
    }
}

std::unique_ptr<Database> openReady() {
    auto db = openDatabase(false);
    Schema::requireReady(*db);
    return db;
}

// The widths of the columns usuario.usuario and usuario.Nm_usuario.
constexpr int kLoginWidth = 20;
constexpr int kNameWidth = 100;

int addOperator(Database& db, const QString& login, const QString& name, const QString& level, const QString& password) {
    if (login.trimmed().isEmpty()) return fail(QStringLiteral("informe o login (--login)."));
    if (name.trimmed().isEmpty()) return fail(QStringLiteral("informe o nome (--name)."));
    if (level != u"1" && level != u"2" && level != u"3") return fail(QStringLiteral("o nível (--level) deve ser 1, 2 ou 3."));
    if (password.isEmpty()) return fail(QStringLiteral("a senha não pode ser vazia."));
    // The login is stored as the login dialog compares it: in capitals, blanks and all.
    if (login.size() > kLoginWidth)
        return fail(QStringLiteral("o login (--login) tem %1 caracteres; o máximo é %2. Nada foi gravado.")
                        .arg(login.size()).arg(kLoginWidth));
    if (name.trimmed().size() > kNameWidth)
        return fail(QStringLiteral("o nome (--name) tem %1 caracteres; o máximo é %2. Nada foi gravado.")
                        .arg(name.trimmed().size()).arg(kNameWidth));
    const QString upperLogin = Password::upperAscii(login);
    const ResultSet rs = db.query(QStringLiteral("SELECT COUNT(*) FROM usuario WHERE usuario = :u"), {{QStringLiteral("u"), upperLogin}});
    if (!rs.rows.isEmpty() && rs.rows[0].value(0).toInt() > 0)
        return fail(QStringLiteral("já existe um operador com o login %1.").arg(upperLogin));
    db.exec(QStringLiteral("INSERT INTO usuario (usuario, senha, Nm_usuario, acesso, bloqueado) VALUES (:u, :s, :n, :a, 0)"),
            {{QStringLiteral("u"), upperLogin},
             {QStringLiteral("s"), Password::hash(Password::upperAscii(password))},
             {QStringLiteral("n"), name.trimmed()},
             {QStringLiteral("a"), level}});
    out() << "Operador " << upperLogin << " cadastrado com o nível " << level << "." << Qt::endl;
    return 0;
}

int run(const QStringList& args) {
    const QString cmd = args.value(0);
    if (cmd == u"init") {
        auto db = openDatabase(true);
        const int ran = Schema::migrate(*db);
        if (ran == 0) out() << "O banco de dados já está atualizado (versão " << Schema::currentVersion(*db) << ")." << Qt::endl;
        else out() << "Banco de dados preparado (versão " << Schema::currentVersion(*db) << ")." << Qt::endl;
        return 0;
    }
    if (cmd == u"add-operator") {
        auto db = openReady();
        return addOperator(*db, option(args, QStringLiteral("--login")), option(args, QStringLiteral("--name")),
                           option(args, QStringLiteral("--level")), readLine(true));
    }
    if (cmd == u"ensure-operator") {
        auto db = openReady();
        const ResultSet rs = db->query(QStringLiteral("SELECT COUNT(*) FROM usuario"));
        if (!rs.rows.isEmpty() && rs.rows[0].value(0).toInt() > 0) return 0;
        err() << "Nenhum operador cadastrado. Cadastre o primeiro gerente (nível 3)." << Qt::endl;
        err() << "Login: " << Qt::flush;
        const QString login = readLine(false);
        err() << "Nome: " << Qt::flush;
        const QString name = readLine(false);
        err() << "Senha: " << Qt::flush;
        const QString pw = readLine(true);
        err() << "Repita a senha: " << Qt::flush;
        if (readLine(true) != pw) return fail(QStringLiteral("as senhas não conferem."));
        return addOperator(*db, login, name, QStringLiteral("3"), pw);
    }
    if (cmd == u"load-sample") {
        auto db = openReady();
        Schema::loadSample(*db);
        out() << "Dados de exemplo carregados." << Qt::endl;
        return 0;
    }
    if (cmd == u"configure-postgres") {
        const QString host = option(args, QStringLiteral("--host"));
        if (host.isEmpty()) return fail(QStringLiteral("informe o servidor (--host)."));
        QList<std::pair<QString, QVariant>> values{{QStringLiteral("driver"), QStringLiteral("postgres")},
                                                   {QStringLiteral("host"), host}};
        for (const char* k : {"port", "name", "user"}) {
            const QString v = option(args, QStringLiteral("--") + QLatin1String(k));
            if (!v.isEmpty()) values.append({QLatin1String(k), v});
        }
        err() << "Senha do banco de dados: " << Qt::flush;
        values.append({QStringLiteral("password"), readLine(true)});
        Config::write(QStringLiteral("database"), values);
        out() << "Configuração gravada em " << Config::settingsFile() << "." << Qt::endl;
        return 0;
    }
    err() << "uso: zelvora-db init | add-operator --login L --name N --level 1|2|3 | ensure-operator | load-sample"
             " | configure-postgres --host H [--port P] [--name DB] [--user U]" << Qt::endl;
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    const QString warning = Config::readablePasswordWarning();
    if (!warning.isEmpty()) err() << warning << Qt::endl;
    try {
        return run(args);
    } catch (const Exception& e) {
        return fail(e.message());
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
}
