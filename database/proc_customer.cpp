// The procedures of the customer register and of the street register: a new customer, the update
// of the customer shown under a telephone, and a new street.
#include "database/procedures.h"
#include <QDateTime>

namespace {

using P = ParamType;

// A text parameter bound for its column: refused when longer than the column, never cut; an empty
// text is stored empty (NULL).
QVariant text(const ProcArgs& a, const QString& name, int column, const char* label) {
    const QVariant v = a.value(name);
    if (v.isNull()) return v;
    const QString s = v.toString();
    if (s.size() > column)
        throw EDatabaseError(QStringLiteral("%1: no máximo %2 caracteres.").arg(QLatin1String(label)).arg(column));
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// An id the screens send as 0 for "nothing chosen": stored as NULL.
QVariant id(const ProcArgs& a, const QString& name) {
    const QVariant v = a.value(name);
    if (v.isNull() || v.toLongLong() <= 0) return QVariant();
    return v;
}

QVariant telephone(const ProcArgs& a, const QString& name) {
    const QVariant v = a.value(name);
    if (v.isNull() || v.toLongLong() <= 0)
        throw EDatabaseError(QStringLiteral("Telefone inválido."));
    return v;
}

ResultSet procCadCliente(Database& db, const ProcArgs& a) {
    // A second customer under a number would never be shown: the call desk's look-up and the update
    // take the first one registered under it.
    const QVariant tel = telephone(a, QStringLiteral("TELEFONE"));
    // Two desks registering the same new number at once must not both find it free: on
    // PostgreSQL the registrations wait for each other (SQLite writers are serialised already).
    if (db.engine() == Engine::Postgres)
        db.exec(QStringLiteral("LOCK TABLE cliente IN SHARE ROW EXCLUSIVE MODE"));
    if (!db.query(QStringLiteral("SELECT 1 FROM cliente WHERE telefone = :tel"), {{"tel", tel}}).rows.isEmpty())
        throw EDatabaseError(QStringLiteral(
            "Telefone: já existe um cliente cadastrado com este número; para alterar o cadastro use \"Atualizar\"."));
    db.exec(QStringLiteral(
        "INSERT INTO cliente (telefone, nome, id_logradouro, numero, complemento, antiga, id_bairro, id_cidade, uf, "
        "cep, id_categoria, referencia, id_usuario, datacad) "
        "VALUES (:tel, :nome, :lograd, :num, :compl, :antiga, :bairro, :cidade, :uf, :cep, :categoria, :ref, "
        ":usuario, :agora)"),
        {{"tel", tel},
         {"nome", text(a, QStringLiteral("NOME"), 80, "Cliente")},
         {"lograd", id(a, QStringLiteral("ID_LOGRADOURO"))},
         {"num", text(a, QStringLiteral("NUMERO"), 15, "Número")},
         {"compl", text(a, QStringLiteral("COMPLEMENTO"), 60, "Complemento")},
         {"antiga", text(a, QStringLiteral("ANTIGA"), 50, "Antiga")},
         {"bairro", id(a, QStringLiteral("ID_BAIRRO"))},
         {"cidade", id(a, QStringLiteral("ID_CIDADE"))},
         {"uf", text(a, QStringLiteral("UF"), 2, "Uf")},
         {"cep", text(a, QStringLiteral("CEP"), 20, "Cep")},
         {"categoria", id(a, QStringLiteral("ID_CATEGORIA"))},
         {"ref", text(a, QStringLiteral("Referencia"), 300, "Referência")},
         {"usuario", id(a, QStringLiteral("ID_USUARIO"))},
         {"agora", QDateTime::currentDateTime()}});
    return {};
}

ResultSet procAtualizaCliente(Database& db, const ProcArgs& a) {
    // The customer shown under the telephone is the first one registered under it. The state follows
    // the city chosen (the update carries no state of its own).
    const int n = db.exec(QStringLiteral(
        "UPDATE cliente SET nome = :nome, id_logradouro = :lograd, numero = :num, complemento = :compl, "
        "antiga = :antiga, id_bairro = :bairro, id_cidade = :cidade, "
        "uf = COALESCE((SELECT ci.Uf FROM cidade ci WHERE ci.id_cidade = :cidade2), uf), cep = :cep, "
        "id_categoria = :categoria, referencia = :ref "
        "WHERE id_cliente = (SELECT MIN(c2.id_cliente) FROM cliente c2 WHERE c2.telefone = :tel)"),
        {{"tel", telephone(a, QStringLiteral("telefone"))},
         {"nome", text(a, QStringLiteral("nome"), 80, "Cliente")},
         {"lograd", id(a, QStringLiteral("idlograouro"))},
         {"num", text(a, QStringLiteral("numero"), 15, "Número")},
         {"compl", text(a, QStringLiteral("complemento"), 60, "Complemento")},
         {"antiga", text(a, QStringLiteral("antiga"), 50, "Antiga")},
         {"bairro", id(a, QStringLiteral("idbairro"))},
         {"cidade", id(a, QStringLiteral("idcidade"))},
         {"cidade2", id(a, QStringLiteral("idcidade"))},
         {"cep", text(a, QStringLiteral("cep"), 20, "Cep")},
         {"categoria", id(a, QStringLiteral("idcategoria"))},
         {"ref", text(a, QStringLiteral("referencia"), 300, "Referência")}});
    if (n == 0)
        throw EDatabaseError(QStringLiteral("Nenhum cliente cadastrado com este telefone: nada foi atualizado."));
    return {};
}

ResultSet procCadLogradouro(Database& db, const ProcArgs& a) {
    db.exec(QStringLiteral(
        "INSERT INTO logradouro (logradouro, nome_logradouro, id_bairro, referencia, cep, antiga, id_cidade, "
        "id_usuario, id_bairro_fim, dt_cadastro) "
        "VALUES (:tipo, :nome, :bairro, :ref, :cep, :antiga, :cidade, :usuario, :bairrof, :agora)"),
        {{"tipo", text(a, QStringLiteral("LOGRADOURO"), 20, "Logradouro")},
         {"nome", text(a, QStringLiteral("NOME_LOGRADOURO"), 100, "Nome Logradouro")},
         {"bairro", id(a, QStringLiteral("IDBAIRRO"))},
         {"ref", text(a, QStringLiteral("REFERENCIA"), 200, "Referencia")},
         {"cep", text(a, QStringLiteral("CEP"), 20, "Cep")},
         {"antiga", text(a, QStringLiteral("ANTIGA"), 30, "Antiga")},
         {"cidade", id(a, QStringLiteral("idcidade"))},
         {"usuario", id(a, QStringLiteral("idusuario"))},
         {"bairrof", id(a, QStringLiteral("idbairrof"))},
         {"agora", QDateTime::currentDateTime()}});
    return {};
}

} // namespace

void registerCustomerProcedures(ProcedureRegistry& r) {
    r.add({QStringLiteral("PROC_CAD_CLIENTE"),
           {{QStringLiteral("@TELEFONE"), P::Integer}, {QStringLiteral("@NOME"), P::Text},
            {QStringLiteral("@ID_LOGRADOURO"), P::Integer}, {QStringLiteral("@NUMERO"), P::Text},
            {QStringLiteral("@COMPLEMENTO"), P::Text}, {QStringLiteral("@ANTIGA"), P::Text},
            {QStringLiteral("@ID_BAIRRO"), P::Integer}, {QStringLiteral("@ID_CIDADE"), P::Integer},
            {QStringLiteral("@UF"), P::Text}, {QStringLiteral("@CEP"), P::Text},
            {QStringLiteral("@ID_CATEGORIA"), P::Integer}, {QStringLiteral("@ID_USUARIO"), P::Integer},
            {QStringLiteral("@Referencia"), P::Text}},
           procCadCliente});
    r.add({QStringLiteral("proc_atualiza_cliente"),
           {{QStringLiteral("@telefone"), P::Integer}, {QStringLiteral("@nome"), P::Text},
            {QStringLiteral("@idlograouro"), P::Integer}, {QStringLiteral("@numero"), P::Text},
            {QStringLiteral("@complemento"), P::Text}, {QStringLiteral("@antiga"), P::Text},
            {QStringLiteral("@idbairro"), P::Integer}, {QStringLiteral("@idcidade"), P::Integer},
            {QStringLiteral("@cep"), P::Text}, {QStringLiteral("@idcategoria"), P::Integer},
            {QStringLiteral("@referencia"), P::Text}},
           procAtualizaCliente});
    r.add({QStringLiteral("proc_cad_logradouro"),
           {{QStringLiteral("@LOGRADOURO"), P::Text}, {QStringLiteral("@NOME_LOGRADOURO"), P::Text},
            {QStringLiteral("@IDBAIRRO"), P::Integer}, {QStringLiteral("@REFERENCIA"), P::Text},
            {QStringLiteral("@CEP"), P::Text}, {QStringLiteral("@ANTIGA"), P::Text},
            {QStringLiteral("@idcidade"), P::Integer}, {QStringLiteral("@idusuario"), P::Integer},
            {QStringLiteral("@idbairrof"), P::Integer}},
           procCadLogradouro});
}
