/*
 * Turns typed text into whole numbers and checks a rider in the database; each refusal is an
 * exception that ends the caller's posting unless it is caught.
 */
#include "riders/rideraccount.h"

#include "database/database.h"
#include "platform/exceptions.h"

const QString MsgMotoqueiroNaoLocalizado = QStringLiteral("Motoqueiro não localizado,verifique o numero da matricula !");

int TypedWholeNumber(const QString& text, const QString& label) {
    bool ok = false;
    // Blanks around the number pass; an empty text or "1,5" does not.
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("O campo \"%1\" deve conter um número inteiro: \"%2\" não é válido.").arg(label, text));
    return n;
}

int TypedWholeAmount(const QString& text, const QString& label) {
    const int n = TypedWholeNumber(text, label);
    // "0" and "-5" are whole numbers and reach this test.
    if (n <= 0)
        throw Exception(QStringLiteral("O campo \"%1\" deve conter um valor maior que zero: \"%2\" não é válido.").arg(label, text));
    return n;
}

void RequireActiveRider(Database& db, int matricula) {
    // A rider with a leaving date counts as not found.
    const ResultSet rs = db.query(QStringLiteral("SELECT nr_matricula FROM tb_motoqueiro WHERE nr_matricula = :m AND dt_saida IS NULL"),
                                  {{"m", qlonglong(matricula)}});
    if (rs.rows.isEmpty()) throw Exception(MsgMotoqueiroNaoLocalizado);
}
