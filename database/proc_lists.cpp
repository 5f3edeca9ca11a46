// The registers kept through procedures by the call desk's list screens: the waiting list of
// rider candidates.
#include "database/errors.h"
#include "database/procedures.h"

namespace {

// A text for a column of at most size characters, stored as sent (an empty text stays empty);
// refused, never cut, when longer.
QVariant columnText(const ProcArgs& a, const QString& name, const QString& column, int size) {
    const QString t = a.text(name);
    if (t.size() > size)
        throw EDatabaseError(QStringLiteral("PRC_AGUARDA_VAGA: %1 aceita no máximo %2 caracteres (recebeu %3)")
                                 .arg(column).arg(size).arg(t.size()));
    return t.isNull() ? QVariant(QStringLiteral("")) : QVariant(t);
}

} // namespace

void registerListProcedures(ProcedureRegistry& r) {
    // One candidate of the waiting list, stamped now. Every text goes in whole, up to its column's
    // length (name and address 100, telephone and mobile 15, note 100).
    r.add({QStringLiteral("PRC_AGUARDA_VAGA"),
           {{QStringLiteral("@NOME"), ParamType::Text}, {QStringLiteral("@ENDERECO"), ParamType::Text},
            {QStringLiteral("@TELEFONE"), ParamType::Text}, {QStringLiteral("@CELULAR"), ParamType::Text},
            {QStringLiteral("@OBS"), ParamType::Text}},
           [](Database& db, const ProcArgs& a) {
               db.exec(QStringLiteral(
                   "INSERT INTO TB_AGUARDA_VAGA (NOME_CANDIDATO, TELEFONE, CELULAR, ENDERECO, OBS, dt_cadastro) "
                   "VALUES (:n, :t, :c, :e, :o, :d)"),
                   {{"n", columnText(a, QStringLiteral("@NOME"), QStringLiteral("NOME_CANDIDATO"), 100)},
                    {"t", columnText(a, QStringLiteral("@TELEFONE"), QStringLiteral("TELEFONE"), 15)},
                    {"c", columnText(a, QStringLiteral("@CELULAR"), QStringLiteral("CELULAR"), 15)},
                    {"e", columnText(a, QStringLiteral("@ENDERECO"), QStringLiteral("ENDERECO"), 100)},
                    {"o", columnText(a, QStringLiteral("@OBS"), QStringLiteral("OBS"), 100)},
                    {"d", QDateTime::currentDateTime()}});
               return ResultSet{};
           }});
}
