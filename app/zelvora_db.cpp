// zelvora-db: prepares and maintains the database the programs work on, using the same settings file.
//   zelvora-db init                      create or migrate the schema (again: changes nothing)
//   zelvora-db add-operator --login L --name N --level 1|2|3    (password: one line on standard input)
//   zelvora-db ensure-operator           when there is no operator, asks for the first manager
//   zelvora-db load-sample               load the fictional sample data
//   zelvora-db configure-postgres --host H [--port P] [--name DB] [--user U]   (password on standard input)
//   zelvora-db --help                    the commands and their options
// Exit codes: 0 done, 1 refused or failed, 2 a command line the tool does not understand.
#include "database/config.h"
#include "database/database.h"
#include "database/password.h"
#include "database/schema.h"
#include <QCommandLineParser>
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

// Prompts, warnings and errors go to this stream, results and help to out(), so redirecting
// standard output catches only results. Text waits in the stream's buffer until a flush, so a
// prompt must end with Qt::flush or it would not show before the read.
QTextStream& err() { static QTextStream s(stderr); return s; }
QTextStream& out() { static QTextStream s(stdout); return s; }

// Returns the exit code, so that a refusal is a single "return fail(...)" whose 1 passes through
// run() to main.
int fail(const QString& msg) {
    // The messages shared with the program break their lines with a carriage return.
    QString text = msg;
    // The pair goes first: replaced one by one, "\r\n" would become two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    err() << "zelvora-db: " << text << Qt::endl;
    return 1;
}

// Echo is switched off only when standard input is a terminal; piped input is read without
// touching terminal settings. At end of input the result is an empty string, which addOperator
// refuses as login, name or password.
QString readLine(bool hidden) {
    termios old{};
    const bool tty = isatty(STDIN_FILENO);
    if (hidden && tty) {
        // The settings belong to the terminal, not to the process: unless they are put back after
        // the read, the shell would stay without echo once the tool ends.
        tcgetattr(STDIN_FILENO, &old);
        termios quiet = old;
        quiet.c_lflag &= ~ECHO;
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (hidden && tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        // The Enter key was not echoed either, so the cursor is moved to the next line here.
        std::fputs("\n", stderr);
    }
    QString s = QString::fromStdString(line);
    // getline removes only the line feed; a line ending in "\r\n" would otherwise leave a carriage
    // return in the password. Blanks are kept, as they may belong to it.
    if (s.endsWith(u'\r')) s.chop(1);
    return s;
}

// create matters for SQLite alone: when it is false, a missing file is refused here, before the
// open is tried. With another engine the connection attempt alone decides. The caller owns the
// result.
std::unique_ptr<Database> openDatabase(bool create) {
    DbSettings s = Config::databaseSettings();
    if (s.engine == Engine::SQLite) {
        if (!create && !QFileInfo::exists(s.path))
            throw Exception(QStringLiteral("O banco de dados %1 não existe: execute 'zelvora-db init'.").arg(s.path));
        // SQLite can create a file but not the folders above it, so a first init needs them made
        // beforehand. Folders that exist are left as they are.
        QDir().mkpath(QFileInfo(s.path).absolutePath());
    }
    try {
        return Database::open(s);
    } catch (const EDatabaseError& e) {
        // The settings file is added to the message because the connection data came from there,
        // and that is where the user has to look.
        throw Exception(e.message() + QStringLiteral("\nConfiguração: ") + Config::settingsFile());
    }
}

// For the commands that need the tables in place. init cannot come through here, since it is the
// one that prepares them; it calls openDatabase(true) itself.
std::unique_ptr<Database> openReady() {
    auto db = openDatabase(false);
    Schema::requireReady(*db);
    return db;
}

// The widths of the columns usuario.usuario and usuario.Nm_usuario.
constexpr int kLoginWidth = 20;
constexpr int kNameWidth = 100;

// Shared by add-operator and ensure-operator. The checks run from the cheapest to the query for a
// duplicate, and the insert comes last, so a refused operator leaves nothing written. Returns the
// exit code; database errors are left to main.
int addOperator(Database& db, const QString& login, const QString& name, const QString& level, const QString& password) {
    if (login.trimmed().isEmpty()) return fail(QStringLiteral("informe o login (--login)."));
    if (name.trimmed().isEmpty()) return fail(QStringLiteral("informe o nome (--name)."));
    // The level stays text from the command line to the insert, so "03" or " 1" is refused too.
    if (level != u"1" && level != u"2" && level != u"3") return fail(QStringLiteral("o nível (--level) deve ser 1, 2 ou 3."));
    if (password.isEmpty()) return fail(QStringLiteral("a senha não pode ser vazia."));
    // The login is stored as the login dialog compares it: in capitals, blanks and all.
    if (login.size() > kLoginWidth)
        return fail(QStringLiteral("o login (--login) tem %1 caracteres; o máximo é %2. Nada foi gravado.")
                        .arg(login.size()).arg(kLoginWidth));
    // Measured as it is stored, without outer blanks: 100 letters with a blank on each side pass.
    // The login is measured with its blanks, because it keeps them.
    if (name.trimmed().size() > kNameWidth)
        return fail(QStringLiteral("o nome (--name) tem %1 caracteres; o máximo é %2. Nada foi gravado.")
                        .arg(name.trimmed().size()).arg(kNameWidth));
    // The same converted text serves the lookup and the insert, so "ana" is refused when "ANA" is
    // already stored.
    const QString upperLogin = Password::upperAscii(login);
    const ResultSet rs = db.query(QStringLiteral("SELECT COUNT(*) FROM usuario WHERE usuario = :u"), {{QStringLiteral("u"), upperLogin}});
    if (!rs.rows.isEmpty() && rs.rows[0].value(0).toInt() > 0)
        return fail(QStringLiteral("já existe um operador com o login %1.").arg(upperLogin));
    // The password is converted before it is hashed, so code that checks it later must convert the
    // typed text in the same way or the hashes will not agree.
    db.exec(QStringLiteral("INSERT INTO usuario (usuario, senha, Nm_usuario, acesso, bloqueado) VALUES (:u, :s, :n, :a, 0)"),
            {{QStringLiteral("u"), upperLogin},
             {QStringLiteral("s"), Password::hash(Password::upperAscii(password))},
             {QStringLiteral("n"), name.trimmed()},
             {QStringLiteral("a"), level}});
    out() << "Operador " << upperLogin << " cadastrado com o nível " << level << "." << Qt::endl;
    return 0;
}

// The commands and the options each one takes.
struct Command {
    QString name;
    // Names without dashes, as the parser reports them. run() refuses an option that is not listed
    // here; an empty list means the command takes none.
    QStringList options;
    QString usage;
};

// findCommand, usage and the checks in run() all read this table. A new command also needs its
// branch in run() and its lines in helpText, and a new option must be added to valueOptions, or
// the parser will not know it.
const QList<Command>& commands() {
    static const QList<Command> list{
        {QStringLiteral("init"), {}, QStringLiteral("init")},
        {QStringLiteral("add-operator"),
         {QStringLiteral("login"), QStringLiteral("name"), QStringLiteral("level")},
         QStringLiteral("add-operator --login L --name N --level 1|2|3")},
        {QStringLiteral("ensure-operator"), {}, QStringLiteral("ensure-operator")},
        {QStringLiteral("load-sample"), {}, QStringLiteral("load-sample")},
        {QStringLiteral("configure-postgres"),
         {QStringLiteral("host"), QStringLiteral("port"), QStringLiteral("name"), QStringLiteral("user")},
         QStringLiteral("configure-postgres --host H [--port P] [--name DB] [--user U]")},
    };
    return list;
}

// The pointer leads into the static list and so stays valid until the program ends. An unknown or
// empty name gives nullptr.
const Command* findCommand(const QString& name) {
    for (const Command& c : commands())
        if (c.name == name) return &c;
    return nullptr;
}

QString usage() {
    QStringList forms;
    for (const Command& c : commands()) forms << c.usage;
    return QStringLiteral("uso: zelvora-db ") + forms.join(QStringLiteral(" | ")) +
           QStringLiteral("\n     zelvora-db --help mostra os comandos e as opções.");
}

// Fixed text, unlike usage(): the commands and the limit of 20 characters repeat commands() and
// kLoginWidth and must be changed together with them.
QString helpText() {
    return QStringLiteral(
        "uso: zelvora-db COMANDO [OPÇÕES]\n"
        "Prepara e mantém o banco de dados dos programas, com o mesmo arquivo de configuração.\n"
        "\n"
        "Comandos:\n"
        "  init                 cria o esquema ou o atualiza (de novo: não muda nada)\n"
        "  add-operator --login L --name N --level 1|2|3\n"
        "                       cadastra um operador; a senha é lida numa linha da entrada padrão\n"
        "  ensure-operator      quando não há operador, pede o primeiro gerente (nível 3)\n"
        "  load-sample          carrega os dados de exemplo\n"
        "  configure-postgres --host H [--port P] [--name DB] [--user U]\n"
        "                       grava na configuração o servidor PostgreSQL; a senha é lida na entrada padrão\n"
        "\n"
        "Opções:\n"
        "  --login L            o login do operador (até 20 caracteres)\n"
        "  --name N             add-operator: o nome do operador; configure-postgres: o nome do banco de dados\n"
        "  --level 1|2|3        o nível de acesso do operador\n"
        "  --host H             o servidor PostgreSQL\n"
        "  --port P             a porta do servidor (5432 quando não informada)\n"
        "  --user U             o usuário do banco de dados\n"
        "  -h, --help           mostra esta ajuda\n"
        "\n"
        "Configuração: ") + Config::settingsFile();
}

// The 2 lets a script tell a mistyped command line from work that was refused or failed, which
// gives 1.
int usageError(const QString& msg) {
    err() << "zelvora-db: " << msg << Qt::endl << usage() << Qt::endl;
    return 2;
}

// arguments: the program's own, its name first.
int run(const QStringList& arguments) {
    QCommandLineParser args;
    // Makes "-login X" mean "--login X"; by default Qt would read it as the short options l, o, g,
    // i and n.
    args.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    args.addOption(help);
    const QStringList valueOptions{QStringLiteral("login"), QStringLiteral("name"), QStringLiteral("level"),
                                   QStringLiteral("host"), QStringLiteral("port"), QStringLiteral("user")};
    // The value name in the third argument is what makes an option expect a value. All options are
    // registered for every command; whether one fits the command is checked further down, with a
    // clearer message.
    for (const QString& name : valueOptions) args.addOption(QCommandLineOption(name, QString(), QStringLiteral("valor")));
    // parse() only reports failure, where process() would print Qt's own text and end the program.
    if (!args.parse(arguments)) {
        // The option as it was typed: "-x", "--levl", "--levl=2".
        const auto typed = [&](const QString& name) {
            for (const QString& a : arguments) {
                // The parser gives unknown names without dashes. For "--levl=2" the part before
                // "=" is "--levl" and bare becomes "levl"; when that matches, the dashed form is
                // returned.
                QString bare = a.section(u'=', 0, 0);
                while (bare.startsWith(u'-')) bare.remove(0, 1);
                if (a.startsWith(u'-') && bare == name) return a.section(u'=', 0, 0);
            }
            return QStringLiteral("--") + name;
        };
        const QStringList unknown = args.unknownOptionNames();
        if (!unknown.isEmpty()) return usageError(QStringLiteral("a opção %1 não existe.").arg(typed(unknown.first())));
        // A value can be missing only at the end of the line, because elsewhere the next word is
        // taken as the value. "add-operator --login" leaves "login" here, which is in
        // valueOptions.
        QString last = arguments.size() > 1 ? arguments.last() : QString();
        while (last.startsWith(u'-')) last.remove(0, 1);
        if (valueOptions.contains(last))
            return usageError(QStringLiteral("falta o valor da opção %1.").arg(arguments.last()));
        return usageError(args.errorText());
    }
    // Comes before the command is looked at, so --help works alone and without a database.
    if (args.isSet(help)) {
        out() << helpText() << Qt::endl;
        return 0;
    }
    const QStringList words = args.positionalArguments();
    const QString cmd = words.value(0);
    const Command* command = findCommand(cmd);
    if (!command) {
        if (cmd.isEmpty()) return usageError(QStringLiteral("informe o comando."));
        return usageError(QStringLiteral("o comando %1 não existe.").arg(cmd));
    }
    if (words.size() > 1) return usageError(QStringLiteral("o comando %1 não recebe o argumento %2.").arg(cmd, words[1]));
    // value() would quietly take the last of several values, so "--name A --name B" is refused
    // instead.
    for (const QString& name : args.optionNames()) {
        const QString shown = QStringLiteral("--") + name;
        if (!command->options.contains(name))
            return usageError(QStringLiteral("o comando %1 não tem a opção %2.").arg(cmd, shown));
        if (args.values(name).size() > 1) return usageError(QStringLiteral("a opção %1 foi dada mais de uma vez.").arg(shown));
    }
    const auto option = [&](const QString& name) { return args.value(name); };
    if (cmd == u"init") {
        auto db = openDatabase(true);
        const int ran = Schema::migrate(*db);
        if (ran == 0) out() << "O banco de dados já está atualizado (versão " << Schema::currentVersion(*db) << ")." << Qt::endl;
        else out() << "Banco de dados preparado (versão " << Schema::currentVersion(*db) << ")." << Qt::endl;
        return 0;
    }
    if (cmd == u"add-operator") {
        auto db = openReady();
        // The password line is read before addOperator checks anything, but after the database has
        // opened, so an unprepared database is reported without waiting for input.
        return addOperator(*db, option(QStringLiteral("login")), option(QStringLiteral("name")),
                           option(QStringLiteral("level")), readLine(true));
    }
    if (cmd == u"ensure-operator") {
        auto db = openReady();
        const ResultSet rs = db->query(QStringLiteral("SELECT COUNT(*) FROM usuario"));
        // Ends silently with 0 when there is at least one operator of whatever level, so a start
        // script can call this every time.
        if (!rs.rows.isEmpty() && rs.rows[0].value(0).toInt() > 0) return 0;
        err() << "Nenhum operador cadastrado. Cadastre o primeiro gerente (nível 3)." << Qt::endl;
        err() << "Login: " << Qt::flush;
        const QString login = readLine(false);
        err() << "Nome: " << Qt::flush;
        const QString name = readLine(false);
        err() << "Senha: " << Qt::flush;
        const QString pw = readLine(true);
        err() << "Repita a senha: " << Qt::flush;
        // The password cannot be seen while typed, hence the second reading. Piped input needs
        // four lines: login, name and the password twice.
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
        const QString host = option(QStringLiteral("host"));
        if (host.isEmpty()) return fail(QStringLiteral("informe o servidor (--host)."));
        QList<std::pair<QString, QVariant>> values{{QStringLiteral("driver"), QStringLiteral("postgres")},
                                                   {QStringLiteral("host"), host}};
        // Options left out are not passed to Config::write at all: with --host and --port it gets
        // driver, host, port and password.
        for (const char* k : {"port", "name", "user"}) {
            const QString v = option(QLatin1String(k));
            if (!v.isEmpty()) values.append({QLatin1String(k), v});
        }
        err() << "Senha do banco de dados: " << Qt::flush;
        values.append({QStringLiteral("password"), readLine(true)});
        // No connection is tried here; wrong data shows up at the next command that opens the
        // database.
        Config::write(QStringLiteral("database"), values);
        out() << "Configuração gravada em " << Config::settingsFile() << "." << Qt::endl;
        return 0;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString warning = Config::readablePasswordWarning();
    if (!warning.isEmpty()) err() << warning << Qt::endl;
    try {
        return run(app.arguments());
    } catch (const Exception& e) {
        return fail(e.message());
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
}
