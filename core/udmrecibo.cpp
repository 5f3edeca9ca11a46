/*
 * Prepares two kinds of receipt, each going from its procedure through a dataset and a connection
 * into one shared report project that sends its output to the printer. Both procedures pick their
 * receipt by two integers, the second being the rider. The constructor needs DM to exist, and it
 * opens the voucher dataset but leaves cdsReciboDiaria closed for its caller.
 */
#include "core/udmrecibo.h"
#include "core/moduledataset.h"
#include "core/udm.h"

TDMRECIBO* DMRECIBO = nullptr;

using DataModule::dataSet;

TDMRECIBO::TDMRECIBO(QObject* parent) : QObject(parent) {
    Database* db = DM->SQLConnection();
    // Put on the integer and money fields of both receipts, so that figures line up at the left
    // like the texts; dates and texts keep their own alignment.
    constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;

    // The parameter types are stated with the statement, so both are integers before a caller has
    // given them a value.
    cdsReciboDiaria = dataSet(this, db, "cdsReciboDiaria", QStringLiteral("proc_recibo_motoqueiro :alocacao,:aMoto"),
                              {{"alocacao", FieldType::Integer}, {"aMoto", FieldType::Integer}});
    cdsReciboDiaria->addField(QStringLiteral("dt_locacao"), FieldType::DateTime);
    cdsReciboDiaria->addField(QStringLiteral("id_movimento"), FieldType::Integer).setRequired(true).setAlignment(Left);
    // Not required, unlike id_movimento and nr_matricula: the movement and the rider identify the
    // row, and the rental number may be empty.
    cdsReciboDiaria->addField(QStringLiteral("id_locacao"), FieldType::Integer).setAlignment(Left);
    cdsReciboDiaria->addField(QStringLiteral("nr_matricula"), FieldType::Integer).setRequired(true).setAlignment(Left);
    cdsReciboDiaria->addField(QStringLiteral("id_locacao_1"), FieldType::Integer).setAlignment(Left);
    cdsReciboDiaria->addField(QStringLiteral("vl_movimento"), FieldType::Money).setRequired(true).setCurrency(true).setAlignment(Left);
    cdsReciboDiaria->addField(QStringLiteral("Ds_Tipo_Movimento"), FieldType::Text, 100).setRequired(true);
    cdsReciboDiaria->addField(QStringLiteral("usuario"), FieldType::Text, 20);

    cdsReciboAvulso = dataSet(this, db, "cdsReciboAvulso", QStringLiteral("proc_recibo_Avulso :aMovimento ,:aMoto"),
                              {{"aMovimento", FieldType::Integer}, {"aMoto", FieldType::Integer}});
    cdsReciboAvulso->addField(QStringLiteral("id_movimento"), FieldType::Integer).setRequired(true).setAlignment(Left);
    cdsReciboAvulso->addField(QStringLiteral("nr_matricula"), FieldType::Integer).setRequired(true).setAlignment(Left);
    cdsReciboAvulso->addField(QStringLiteral("vl_movimento"), FieldType::Money).setRequired(true).setCurrency(true).setAlignment(Left);
    cdsReciboAvulso->addField(QStringLiteral("dt_movimento"), FieldType::DateTime).setRequired(true);
    cdsReciboAvulso->addField(QStringLiteral("ds_tipo_movimento"), FieldType::Text, 100).setRequired(true);
    cdsReciboAvulso->addField(QStringLiteral("usuario"), FieldType::Text, 20);

    RvSystem = new TRvSystem(this);
    RvSystem->setObjectName(QStringLiteral("RvSystem"));
    // The rider statements ask for output options first; here the destination is fixed, so running
    // the project prints without asking.
    RvSystem->DefaultDest = ReportDestination::Printer;
    rvConReciboDiaria = new TRvDataSetConnection(QStringLiteral("rvConReciboDiaria"), cdsReciboDiaria, this);
    rvConreciboavulso = new TRvDataSetConnection(QStringLiteral("rvConreciboavulso"), cdsReciboAvulso, this);

    rvRecibo = new TRvProject(this);
    rvRecibo->setObjectName(QStringLiteral("rvRecibo"));
    rvRecibo->ProjectFile = ReportSettings::projectPath(QStringLiteral("recibo.rav"));
    rvRecibo->Engine = RvSystem;
    rvRecibo->Connections = {rvConReciboDiaria, rvConreciboavulso};

    // Opened after its fields are declared and before aMovimento and aMoto have values; a caller
    // sets both and reads it again to get a voucher.
    cdsReciboAvulso->Open();
}

TDMRECIBO::~TDMRECIBO() = default;
