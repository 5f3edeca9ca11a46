/*
 * Builds the route and voucher datasets and the report projects of the administration, all in the
 * constructor and on the connection DM holds. The route dataset feeds the route list, and a
 * dataset of TDMBUSCA feeds the employee advances, each through a report connection; both projects
 * get the same two connections. DM must therefore be set before this module is made, and DMBUSCA
 * too if the advances report is to have a dataset. Opening comes last, once fields, handler and
 * connections are in place.
 */
#include "core/udmadministrativo.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "core/moduledataset.h"

TDmAdministrativo* DmAdministrativo = nullptr;

using DataModule::dataSet;

TDmAdministrativo::TDmAdministrativo(QObject* parent) : QObject(parent) {
    Database* db = DM->SQLConnection();

    // The route screen sends the typed text followed by "%", in any case: stored names are capitals.
    cdsConsultaTrajeto = dataSet(this, db, "cdsConsultaTrajeto",
        QStringLiteral("select * from VW_TRAJETO where ") +
            Database::ignoringCase(db ? db->engine() : Engine::SQLite, QStringLiteral("trajeto"), QStringLiteral(":aTrajeto")) +
            QStringLiteral(" order by trajeto"),
        {{"aTrajeto", FieldType::Integer}});
    cdsConsultaTrajeto->addField(QStringLiteral("id_trajeto"), FieldType::Integer).setRequired(true);
    cdsConsultaTrajeto->addField(QStringLiteral("TRAJETO"), FieldType::Text, 200).setRequired(true);
    cdsConsultaTrajeto->addField(QStringLiteral("VALORDIA"), FieldType::Money).setRequired(true).setCurrency(true);
    cdsConsultaTrajeto->addField(QStringLiteral("VALORNOITE"), FieldType::Money).setCurrency(true);
    cdsConsultaTrajeto->addField(QStringLiteral("DESCRICAO"), FieldType::Text, 100);
    cdsConsultaTrajeto->addField(QStringLiteral("id_categoria_valor"), FieldType::Integer).setRequired(true);
    cdsConsultaTrajeto->addCalculatedField(QStringLiteral("RecNo"), FieldType::Integer);
    // RecNo is a calculated field with no column behind it, so without this handler nothing would
    // fill it. It is set before the Open at the end of the constructor.
    cdsConsultaTrajeto->setOnCalcFields([this](TClientDataSet& ds) { cdsConsultaTrajetoCalcFields(ds); });

#ifndef ZELVORA_EARLY_BUILD
    cdsCortezia = dataSet(this, db, "cdsCortezia", QStringLiteral("select * from tb_cortezia WHERE NR_SERIE =:NR_SERIE "));
#endif

    RvSystem = new TRvSystem(this);
    RvSystem->setObjectName(QStringLiteral("RvSystem"));
    RvSystem->DefaultDest = ReportDestination::OutputOptions;
    RvSystem->SystemPrinterTitle = QStringLiteral("Trajetos");

    RvdsconTrajeto = new TRvDataSetConnection(QStringLiteral("RvdsconTrajeto"), cdsConsultaTrajeto, this);
    // DMBUSCA is read just this once. If it is still null here, the connection is built without a
    // dataset, and setting DMBUSCA later does not change that.
    rvConRelValeFuncionario = new TRvDataSetConnection(QStringLiteral("rvConRelValeFuncionario"),
                                                       DMBUSCA ? DMBUSCA->cdsRelValeFuncionario : nullptr, this);
    const QList<TRvDataSetConnection*> connections{RvdsconTrajeto, rvConRelValeFuncionario};

    rvAdministrativo = new TRvProject(this);
    rvAdministrativo->setObjectName(QStringLiteral("rvAdministrativo"));
#ifdef ZELVORA_EARLY_BUILD
    rvAdministrativo->ProjectFile = EarlyRouteListProject;
    rvAdministrativo->Engine = RvSystem;
#else
    rvAdministrativo->ProjectFile = ReportSettings::projectPath(QStringLiteral("Admin.rav"));
#endif
    rvAdministrativo->Connections = connections;

    // A project object of its own, so that giving it RvSystem as engine leaves the output of
    // rvAdministrativo as it is.
    rvpjAdmin = new TRvProject(this);
    rvpjAdmin->setObjectName(QStringLiteral("rvpjAdmin"));
    rvpjAdmin->ProjectFile = ReportSettings::projectPath(QStringLiteral("Admin.rav"));
    rvpjAdmin->Engine = RvSystem;
    rvpjAdmin->Connections = connections;

    cdsConsultaTrajeto->Open();
#ifndef ZELVORA_EARLY_BUILD
    cdsCortezia->Open();
#endif
}

TDmAdministrativo::~TDmAdministrativo() = default;

void TDmAdministrativo::cdsConsultaTrajetoCalcFields(TClientDataSet& DataSet) {
    // The number is the row's position in the dataset, not its id_trajeto, so the same route can
    // get another number in another search.
    DataSet.FieldByName(QStringLiteral("RecNo")).setAsInteger(DataSet.RecNo());
}
