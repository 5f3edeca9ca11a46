#include "core/udmbusca.h"
#include "core/udm.h"

TDMBUSCA* DMBUSCA = nullptr;

TDMBUSCA::TDMBUSCA(QObject* parent) : QObject(parent) {
    Database* db = DM->SQLConnection();

    // The login check: the operator is fetched by login; the password is verified against the
    // stored hash by ConfereLogin, which leaves only the matching rows visible.
    cdsVerificaUsuario = new TClientDataSet(db,
        QStringLiteral("select * from usuario where usuario = :usuario and (bloqueado is null or bloqueado = 0) "
                       "and dt_bloqueio is null order by id_usuario"), this);
    cdsVerificaUsuario->setObjectName(QStringLiteral("cdsVerificaUsuario"));
    cdsVerificaUsuario->addField(QStringLiteral("usuario"), FieldType::Text, 20);
    cdsVerificaUsuario->addField(QStringLiteral("senha"), FieldType::Text, 255);
    cdsVerificaUsuario->addField(QStringLiteral("id_usuario"), FieldType::Integer).setRequired(true);
    cdsVerificaUsuario->addField(QStringLiteral("acesso"), FieldType::Text, 20);
    cdsVerificaUsuario->addField(QStringLiteral("Nm_usuario"), FieldType::Text, 100);
}

TDMBUSCA::~TDMBUSCA() = default;
