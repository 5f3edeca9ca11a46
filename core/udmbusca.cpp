/*
 * Defines the datasets behind the program's lists, searches, grids and reports, together with the
 * stored procedure that inserts an order. The constructor sets up statements, parameter types,
 * fields, aggregates and handlers on the connection DM holds, but opens nothing: callers bind the
 * parameters and open a dataset when they need its rows. The customer searches are assembled from
 * shared pieces of SQL, so that a search and its count select the same customers. Small
 * calculated-field handlers number the grid rows, and a state handler fills in the defaults of a
 * new complaint.
 */
#include "core/udmbusca.h"
#include "core/moduledataset.h"
#include "core/udm.h"

// The constructor does not set this pointer; whoever creates the module has to. Code that reads it
// earlier finds null.
TDMBUSCA* DMBUSCA = nullptr;

using DataModule::dataSet;
using DataModule::query;

TDMBUSCA::TDMBUSCA(QObject* parent) : QObject(parent) {
    // DM must already point to its module, as it is dereferenced here. The connection stays owned
    // by TDM, so these datasets must not be used after that module is gone.
    Database* db = DM->SQLConnection();
    // Texts typed into the searches match ignoring the case of every letter, on either engine.
    const Engine engine = db ? db->engine() : Engine::SQLite;
    // Captures the engine by value and returns a piece of SQL, not a result: the condition that
    // compares a column with a named parameter. The parameter is still to be bound by the caller,
    // wildcards included.
    auto ignoringCase = [engine](const QString& value, const QString& pattern) {
        return Database::ignoringCase(engine, value, pattern);
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

    // ---------------------------------------------------------------- lookup lists
    // The code tables are listed in the order of their ids, as the server keeps them.
    CdsListaRuabairro = dataSet(this, db, "CdsListaRuabairro", QStringLiteral("Proc_ConsultaLogradouro"));
    CdsListaBairro = dataSet(this, db, "CdsListaBairro", QStringLiteral("select * from bairro order by id_bairro"));
    CdsListaCidade = dataSet(this, db, "CdsListaCidade", QStringLiteral("Select * from cidade order by id_cidade"));
    CdsListaTrajeto = dataSet(this, db, "CdsListaTrajeto", QStringLiteral("select * from VW_TRAJETO order by id_trajeto"));
    // No fields are declared for this dataset, so its money columns are typed by name. The same is
    // done below wherever a dataset without declared fields returns money or date-times that
    // callers rely on.
    CdsListaTrajeto->setColumnType(QStringLiteral("valorDia"), FieldType::Money);
    CdsListaTrajeto->setColumnType(QStringLiteral("valorNoite"), FieldType::Money);
    // The open rentals: their date-time typed here (SQLite gives it as text), not guessed from the rows.
    CdsListaRadioMoto = dataSet(this, db, "CdsListaRadioMoto", QStringLiteral("prs_radio_locado"));
    CdsListaRadioMoto->setColumnType(QStringLiteral("dt_locacao"), FieldType::DateTime);
    // Runs the same procedure as CdsListaRadioMoto but as a separate dataset, so that opening or
    // moving through the report's rows does not disturb the list's. A change in the procedure's
    // columns affects both.
    cdsRelRadioLocado = dataSet(this, db, "cdsRelRadioLocado", QStringLiteral("exec prs_radio_locado"));
    cdsRelRadioLocado->setColumnType(QStringLiteral("dt_locacao"), FieldType::DateTime);
    CdsCategoriaTelefone = dataSet(this, db, "CdsCategoriaTelefone",
        QStringLiteral("Select * from categoria_telefone order by id_categoria"));
    // A statement may be just a procedure name, as here, or begin with exec, as in
    // cdsRelRadioLocado. There is no order by to add in this form, so the rows come in whatever
    // order the procedure gives.
    cdsListaCidadeUf = dataSet(this, db, "cdsListaCidadeUf", QStringLiteral("proc_Cidade_uf "));
    cdsListaLogradouro = dataSet(this, db, "cdsListaLogradouro", QStringLiteral("proc_lista_logradouro "));
    cdsListaCategoriaDiaria = dataSet(this, db, "cdsListaCategoriaDiaria",
        QStringLiteral("select * from Tb_categoria_diaria order by id_categoria"));
    cdsListaCategoriaDiaria->setColumnType(QStringLiteral("Vl_Categoria"), FieldType::Money);
    cdslistaCor = dataSet(this, db, "cdslistaCor", QStringLiteral("select * from veiculo_cor order by id_cor"));
    cdslistaVDocumentacao = dataSet(this, db, "cdslistaVDocumentacao",
        QStringLiteral("select * from veiculo_documentacao order by id_documentacao"));
    cdslistaVConservacao = dataSet(this, db, "cdslistaVConservacao",
        QStringLiteral("select * from veiculo_Conservacao order by id_conservacao"));
    cdsListaVmodelo = dataSet(this, db, "cdsListaVmodelo", QStringLiteral("select * from veiculo_modelo order by id_modelo"));
    cdsListaEstadoCivil = dataSet(this, db, "cdsListaEstadoCivil",
        QStringLiteral("select * from Estado_civil order by id_estadocivil"));
    cdsListaTurno = dataSet(this, db, "cdsListaTurno", QStringLiteral("select * from tb_Turno order by id_turno"));
    // Operators not blocked; the password hash stays in the database.
    cdsConsultausuario = dataSet(this, db, "cdsConsultausuario",
        QStringLiteral("select id_usuario, usuario, Nm_usuario, acesso from usuario "
                       "where bloqueado = 0 and dt_bloqueio is null order by id_usuario"));
    // Keeps the types with fl_receita equal to 0, apart from ids 4 and 5. A type whose fl_receita
    // is null is left out as well, since null = 0 is not true in SQL.
    cdsTipoLancamento = dataSet(this, db, "cdsTipoLancamento",
        QStringLiteral("select * from tb_tipo_lancamento where fl_receita = 0 and id_tipo_lancamento not in (4,5) "
                       "order by id_tipo_lancamento"));
    // A radio with any dt_baixa is left out, even one dated in the future, because the test is for
    // null and not against today. Rented radios stay in: this is not a list of the available ones.
    cdsListaradio = dataSet(this, db, "cdsListaradio", QStringLiteral("select * from tb_radio where dt_baixa is null order by id_radio"));
    cdsListaFuncionario = dataSet(this, db, "cdsListaFuncionario",
        QStringLiteral("Select * from tb_funcionario order by id_funcionario"));

    // ---------------------------------------------------------------- look-ups and grids
    CdsConsultaCliente = dataSet(this, db, "CdsConsultaCliente",
        QStringLiteral("select * from VW_CONSULTA_CLIENTE_TEL where fone = :aTelefone order by id_cliente"));
    // The type is set here, before any caller binds a value, so the parameter is declared a number
    // like the telephone fields of the other datasets.
    CdsConsultaCliente->ParamByName(QStringLiteral("aTelefone")).setDataType(FieldType::Integer);

    // Returns five orders at most, whatever the name says: the descending id puts the latest
    // first, and LIMIT 5 cuts after that. With orders 1 to 8 for a telephone, the rows are 8, 7,
    // 6, 5 and 4.
    CdslistaUltimos10pedidos = dataSet(this, db, "CdslistaUltimos10pedidos",
        QStringLiteral("select * from VW_PEDIDO_NEW where telefone = :pTelefone order by id_pedido desc LIMIT 5"));
    CdslistaUltimos10pedidos->setColumnType(QStringLiteral("VALOR"), FieldType::Money);
    CdslistaUltimos10pedidos->setColumnType(QStringLiteral("Data"), FieldType::DateTime);
    CdslistaUltimos10pedidos->ParamByName(QStringLiteral("pTelefone")).setDataType(FieldType::Integer);

    // The login check: the operator is fetched by login; the password is verified against the
    // stored hash by ConfereLogin, which leaves only the matching rows visible.
    cdsVerificaUsuario = dataSet(this, db, "cdsVerificaUsuario",
        QStringLiteral("select * from usuario where usuario = :usuario and (bloqueado is null or bloqueado = 0) "
                       "and dt_bloqueio is null order by id_usuario"));
    // The statement selects every column, while the fields declared here are the ones the login
    // needs. The senha field holds the stored hash that ConfereLogin reads, so it has to stay in
    // this list although it is not meant for display.
    cdsVerificaUsuario->addField(QStringLiteral("usuario"), FieldType::Text, 20);
    cdsVerificaUsuario->addField(QStringLiteral("senha"), FieldType::Text, 255);
    cdsVerificaUsuario->addField(QStringLiteral("id_usuario"), FieldType::Integer).setRequired(true);
    cdsVerificaUsuario->addField(QStringLiteral("acesso"), FieldType::Text, 20);
    cdsVerificaUsuario->addField(QStringLiteral("Nm_usuario"), FieldType::Text, 100);

    // Searches the same view as the route dataset of TDmAdministrativo, but orders by id_trajeto
    // instead of by name. The two are independent: binding :aTrajeto in one leaves the other's
    // rows alone.
    CdsConsultaTrajeto = dataSet(this, db, "CdsConsultaTrajeto",
        QStringLiteral("select * from VW_TRAJETO where ") + ignoringCase(QStringLiteral("trajeto"), QStringLiteral(":aTrajeto")) +
            QStringLiteral(" order by id_trajeto"));
    CdsConsultaTrajeto->addCalculatedField(QStringLiteral("RecNo"), FieldType::Integer).setAlignment(left);
    CdsConsultaTrajeto->addField(QStringLiteral("id_trajeto"), FieldType::Integer).setRequired(true).setAlignment(left);
    CdsConsultaTrajeto->addField(QStringLiteral("TRAJETO"), FieldType::Text, 200).setRequired(true);
    CdsConsultaTrajeto->addField(QStringLiteral("VALORDIA"), FieldType::Money).setRequired(true).setCurrency(true).setAlignment(left);
    CdsConsultaTrajeto->addField(QStringLiteral("VALORNOITE"), FieldType::Money).setCurrency(true).setAlignment(left);
    CdsConsultaTrajeto->addField(QStringLiteral("DESCRICAO"), FieldType::Text, 100);
    CdsConsultaTrajeto->addField(QStringLiteral("id_categoria_valor"), FieldType::Integer).setRequired(true).setAlignment(left);
    // The handler captures this, so the dataset must not recalculate rows after the module has
    // been destroyed.
    CdsConsultaTrajeto->setOnCalcFields([this](TClientDataSet& d) { CdsConsultaTrajetoCalcFields(d); });

    CdsCategoriaValorCorrida = dataSet(this, db, "CdsCategoriaValorCorrida",
        QStringLiteral("select * from categoria_valor order by id_categoria_valor"));
    CdsCategoriaValorCorrida->addField(QStringLiteral("id_categoria_valor"), FieldType::Integer).setRequired(true).setAlignment(left);
    CdsCategoriaValorCorrida->addField(QStringLiteral("Descricao"), FieldType::Text, 100);
    CdsCategoriaValorCorrida->addField(QStringLiteral("valorDia"), FieldType::Money).setRequired(true).setCurrency(true).setAlignment(left);
    CdsCategoriaValorCorrida->addField(QStringLiteral("valorNoite"), FieldType::Money).setCurrency(true).setAlignment(left);

    // The name and address searches match the typed beginning (aNome, aEndereco: the text and "%").
    // aInicio and aFim bound that beginning in capitals (prefixRange), so that a range of an index
    // serves it on either engine. The ids of the customers found are read from indexes alone; the
    // view's rows are built only for the packet the grid fetches, newest first, and the count
    // (nameSearchCount, addressSearchCount) reads the same ids again, never the view.
    //
    // SQLite walks an IN list of the ids in their order. PostgreSQL would join an IN subquery with
    // the whole view (a hash join over every customer), so there the ids are one array, computed
    // once, over which the primary key is walked backwards.
    const bool postgres = engine == Engine::Postgres;
    // Takes the tail of a query, from its "from cliente c" onward, and wraps it into the statement
    // a grid shows. The tail must name the customer table c, because c.id_cliente is selected in
    // front of it. Both customer searches go through here, so a change of view or order reaches
    // both.
    auto newestOf = [postgres](const QString& ids) {
        // Both forms keep the same customers; they differ only in how the engine walks them. If
        // the tail yields 7, 12 and 9, the grid shows 12, 9 and 7 on either engine, as the order
        // is set outside the subquery.
        const QString among = postgres ? QStringLiteral("= ANY(ARRAY(select c.id_cliente %1))")
                                       : QStringLiteral("in (select c.id_cliente %1)");
        // The tail is put in by a single arg call, which does not scan the inserted text again.
        // The '%' that the address tail contains therefore reaches the database unchanged. Another
        // arg call on the finished text would search it for markers.
        return QStringLiteral("select * from vw_cliente_2008 where ID_CLIENTE ") + among.arg(ids) +
               QStringLiteral(" order by ID_CLIENTE desc");
    };
    // By name: ix_cliente_nome_busca holds the name in capitals and the name itself, so the pattern
    // is matched in the index too.
    const QString porNome = QStringLiteral("from cliente c where ") + ignoringCase(QStringLiteral("c.nome"), QStringLiteral(":aNome")) +
        QStringLiteral(" and UPPER(c.nome){{BYTEWISE}} >= :aInicio and UPPER(c.nome){{BYTEWISE}} < :aFim");
    // Three parameters have to be bound before opening: aNome by the caller, aInicio and aFim
    // through bindPrefixRange. For the beginning JO the range runs from JO up to, but not
    // including, JP, so JOANA is inside and JULIA is not. A null bound makes its comparison
    // unknown and no customer matches.
    CdsClienteNome = dataSet(this, db, "CdsClienteNome", newestOf(porNome));
    // With packets, the rows held after opening may be just the first part of the result, so their
    // number is not the total. SearchCount exists for that and falls back on the count dataset
    // below.
    CdsClienteNome->setPacketRecords(PacoteBusca);
    // Built from the very same tail as the search, with the same parameter names, so SearchCount
    // can run it with the search's parameters. A condition added to one statement alone would make
    // the total disagree with the grid.
    nameSearchCount = dataSet(this, db, "nameSearchCount", QStringLiteral("select count(*) as total ") + porNome);
    // By address, which begins with the street's name: the customers of the streets whose name
    // begins with the text, or with which the text begins (aRua, the text before its first
    // wildcard), whose address (the view's endereco: the street's name, ", " and the number when
    // there is one) matches the pattern. The two sets of streets are a union, so that the first
    // reads the street-name index; the customers of each street and their numbers come from
    // ix_cliente_logradouro_numero.
    const QString endereco = QStringLiteral(
        "COALESCE(l.nome_logradouro, '') || CASE WHEN COALESCE(c.numero, '') = '' THEN '' ELSE ', ' || c.numero END");
    // Typing "rua das flores" finds its streets through the range. Typing "rua das flores, 12"
    // finds none that way, as no street name begins with the number too; the second select then
    // picks RUA DAS FLORES, because the text begins with that name. The pattern on the whole
    // address decides last, so number 12 and number 120 both match, and number 7 does not. The
    // inner join leaves out customers without a street.
    const QString porEndereco = QStringLiteral(
        "from cliente c join logradouro l on l.id_logradouro = c.id_logradouro where ") +
        ignoringCase(endereco, QStringLiteral(":aEndereco")) + QStringLiteral(
        " and c.id_logradouro in ("
        "select r.id_logradouro from logradouro r "
        "where UPPER(r.nome_logradouro){{BYTEWISE}} >= :aInicio and UPPER(r.nome_logradouro){{BYTEWISE}} < :aFim "
        "union select r.id_logradouro from logradouro r where :aRua {{ILIKE}} r.nome_logradouro || '%')");
    // Besides aInicio and aFim this search has aRua, which bindPrefixRange binds too; aEndereco,
    // the full pattern, comes from the caller. The range only narrows the streets and never
    // replaces the pattern.
    CdsclienteEndereco = dataSet(this, db, "CdsclienteEndereco", newestOf(porEndereco));
    CdsclienteEndereco->setPacketRecords(PacoteBusca);
    // Returns a single row whose column total is the number of customers, 0 when none match. It
    // shares its tail with CdsclienteEndereco, so any change to the address search is counted as
    // well.
    addressSearchCount = dataSet(this, db, "addressSearchCount", QStringLiteral("select count(*) as total ") + porEndereco);

    // Declares the fields for both datasets that read vw_cliente_2008 with fixed fields, so their
    // grids agree. The names have to match the view's columns, apart from RecNo, which is
    // calculated. It must run before the dataset is opened and before code that loops over the
    // fields.
    auto customerFields = [](TClientDataSet* ds) {
        ds->addCalculatedField(QStringLiteral("RecNo"), FieldType::Integer);
        ds->addField(QStringLiteral("TELEFONE"), FieldType::Integer).setRequired(true);
        ds->addField(QStringLiteral("NOME"), FieldType::Text, 80).setRequired(true);
        ds->addField(QStringLiteral("endereco"), FieldType::Text, 117);
        ds->addField(QStringLiteral("ANTIGA"), FieldType::Text, 50);
        ds->addField(QStringLiteral("BAIRRO"), FieldType::Text, 50).setRequired(true);
        ds->addField(QStringLiteral("CIDADE"), FieldType::Text, 50);
        ds->addField(QStringLiteral("CEP"), FieldType::Text, 20);
        ds->addField(QStringLiteral("CATEGORIA_TELEFONE"), FieldType::Text, 30);
        ds->addField(QStringLiteral("USUARIO"), FieldType::Text, 20);
        ds->addField(QStringLiteral("DATACAD"), FieldType::DateTime).setRequired(true);
        ds->addField(QStringLiteral("REFERENCIA"), FieldType::Text, 300);
        ds->addField(QStringLiteral("ID_CLIENTE"), FieldType::Integer).setRequired(true);
    };
    // Holds the 100 customers with the highest ids, not the 1000 of its name. The descending order
    // is what makes LIMIT keep the newest; ascending, it would keep the oldest.
    CdsListaUltimos1000cad = dataSet(this, db, "CdsListaUltimos1000cad",
        QStringLiteral("select * from vw_cliente_2008 order by ID_CLIENTE desc LIMIT 100"));
    customerFields(CdsListaUltimos1000cad);
    // Runs after customerFields because it can only reach fields that already exist. A field added
    // later would stay editable. cdsCliente shares the field list but does not get this treatment.
    for (int i = 0; i < CdsListaUltimos1000cad->FieldCount(); ++i) CdsListaUltimos1000cad->Fields(i).setReadOnly(true);
    CdsListaUltimos1000cad->setOnCalcFields([this](TClientDataSet& d) { CdsListaUltimos1000cadCalcFields(d); });

    // Reads the whole view: the statement has no condition and no LIMIT, and no packet size is set
    // here, so the cost of opening it grows with the number of customers.
    cdsCliente = dataSet(this, db, "cdsCliente", QStringLiteral("select * from vw_cliente_2008 order by ID_CLIENTE desc"));
    customerFields(cdsCliente);
    cdsCliente->setOnCalcFields([this](TClientDataSet& d) { cdsClienteCalcFields(d); });

    cdsMovimentoPedido = dataSet(this, db, "cdsMovimentoPedido",
        QStringLiteral("select * from VW_Consulta_Pedido order by ID_PEDIDO desc LIMIT 100"));
    // RecNo is a text here, unlike the integer in the other grids, so its handler writes a string.
    // Changing the type means changing cdsMovimentoPedidoCalcFields with it.
    cdsMovimentoPedido->addCalculatedField(QStringLiteral("RecNo"), FieldType::Text, 20);
    // The order's id and its date are read-only, while the other fields of this grid are left
    // editable for the order edit.
    cdsMovimentoPedido->addField(QStringLiteral("ID_PEDIDO"), FieldType::Integer).setRequired(true).setReadOnly(true).setAlignment(left);
    cdsMovimentoPedido->addField(QStringLiteral("TELEFONE"), FieldType::Integer).setRequired(true).setAlignment(left);
    // The edited texts take what their columns take (pedido.solicitante holds 100).
    cdsMovimentoPedido->addField(QStringLiteral("SOLICITANTE"), FieldType::Text, 100).setRequired(true);
    cdsMovimentoPedido->addField(QStringLiteral("Endereco"), FieldType::Text, 123);
    cdsMovimentoPedido->addField(QStringLiteral("ANTIGA"), FieldType::Text, 20);
    cdsMovimentoPedido->addField(QStringLiteral("BAIRRO"), FieldType::Text, 50);
    cdsMovimentoPedido->addField(QStringLiteral("TRAJETO"), FieldType::Text, 510);
    // The order value to the cent, in pt-BR separators ("8,50"), in the grid and in the order edit.
    cdsMovimentoPedido->addField(QStringLiteral("VALOR"), FieldType::Money).setRequired(true).setAlignment(left).setDisplayFormat(QStringLiteral("#,##0.00"));
    cdsMovimentoPedido->addField(QStringLiteral("CATEGORIA_TELEFONE"), FieldType::Text, 30);
    cdsMovimentoPedido->addField(QStringLiteral("USUARIO"), FieldType::Text, 20);
    cdsMovimentoPedido->addField(QStringLiteral("Data"), FieldType::DateTime).setRequired(true).setReadOnly(true);
    cdsMovimentoPedido->addField(QStringLiteral("OBS"), FieldType::Text, 200);
    cdsMovimentoPedido->addField(QStringLiteral("ID_MOTOQUEIRO"), FieldType::Text, 4);
    cdsMovimentoPedido->addField(QStringLiteral("id_categoria"), FieldType::Integer);
    cdsMovimentoPedido->setOnCalcFields([this](TClientDataSet& d) { cdsMovimentoPedidoCalcFields(d); });

    cdsOndechamar = dataSet(this, db, "cdsOndechamar",
        QStringLiteral("select * from bairro where ") + ignoringCase(QStringLiteral("bairro"), QStringLiteral(":abairro")) +
            QStringLiteral(" order by id_bairro"));
    // Finds a street by its old name or by its present one. The two conditions have separate
    // parameters, so a caller with a single search text must bind it to both :antiga and :nome.
    cdsConsultaRuasAntigas = dataSet(this, db, "cdsConsultaRuasAntigas",
        QStringLiteral("select * from RUA_ANTIGA where ") + ignoringCase(QStringLiteral("antiga"), QStringLiteral(":antiga")) +
            QStringLiteral(" or ") + ignoringCase(QStringLiteral("nome"), QStringLiteral(":nome")) +
            QStringLiteral(" order by id_rua_antiga"));

    // The day and night lists are separate procedures with differently named parameters, :pDia
    // here and :pNoite in the next one, so a caller cannot bind both in the same way.
    cdsPradioDia = dataSet(this, db, "cdsPradioDia", QStringLiteral("proc_radioDia :pDia"));
    cdsPRadioN = dataSet(this, db, "cdsPRadioN", QStringLiteral("proc_radioNoite :pNoite"));

    cdsParceirosRadio = dataSet(this, db, "cdsParceirosRadio", QStringLiteral("select * from tb_Radio_Parceiro order by radio"));
    cdsParceirosRadio->addField(QStringLiteral("id_parceria"), FieldType::Integer).setRequired(true);
    cdsParceirosRadio->addField(QStringLiteral("radio"), FieldType::Text, 20).setRequired(true);
    cdsParceirosRadio->addField(QStringLiteral("ParceiroDia"), FieldType::Text, 20).setRequired(true);
    cdsParceirosRadio->addField(QStringLiteral("Parceironoite"), FieldType::Text, 20).setRequired(true);

    // Riders without a photo whose dt_saida is null. A missing path may be stored as null or as an
    // empty text, and both have to be tested, since comparing null with '' is never true.
    cdssemfoto = dataSet(this, db, "cdssemfoto",
        QStringLiteral("select nr_matricula ,nm_motoqueiro,dt_cadastro from tb_motoqueiro "
                       "where dt_saida is null and (fotopath is null or fotopath = '') order by nr_matricula "));

    cdspedidodata = dataSet(this, db, "cdspedidodata", QStringLiteral("exec proc_PEDIDO_PERIODO :dataInicial, :Datafinal"));
    // A period can cover many orders, so they are fetched in packets like the customer searches.
    // The rows held after opening may be fewer than the period contains.
    cdspedidodata->setPacketRecords(PacoteBusca);
    // Spelled Recno, unlike the other grids; cdspedidodataCalcFields asks for the field under this
    // same spelling, so rename both together.
    cdspedidodata->addCalculatedField(QStringLiteral("Recno"), FieldType::Integer);
    cdspedidodata->addField(QStringLiteral("ID_PEDIDO"), FieldType::Integer).setRequired(true);
    cdspedidodata->addField(QStringLiteral("TELEFONE"), FieldType::Integer);
    cdspedidodata->addField(QStringLiteral("SOLICITANTE"), FieldType::Text, 50);
    // The accented name is the name of the field itself, so code that looks it up has to spell it
    // with the Ç, unlike the plain endereco of the customer grids.
    cdspedidodata->addField(QStringLiteral("ENDEREÇO"), FieldType::Text, 123);
    cdspedidodata->addField(QStringLiteral("ANTIGA"), FieldType::Text, 20);
    cdspedidodata->addField(QStringLiteral("BAIRRO"), FieldType::Text, 50);
    cdspedidodata->addField(QStringLiteral("TRAJETO"), FieldType::Text, 510);
    cdspedidodata->addField(QStringLiteral("VALOR"), FieldType::Money).setCurrency(true);
    cdspedidodata->addField(QStringLiteral("CATEGORIA_TELEFONE"), FieldType::Text, 30);
    cdspedidodata->addField(QStringLiteral("USUARIO"), FieldType::Text, 20);
    cdspedidodata->addField(QStringLiteral("OBS"), FieldType::Text, 200);
    cdspedidodata->addField(QStringLiteral("hora"), FieldType::Text, 5);
    cdspedidodata->addField(QStringLiteral("datacad"), FieldType::DateTime);
    cdspedidodata->addField(QStringLiteral("ID_MOTOQUEIRO"), FieldType::Text, 4);
#ifndef ZELVORA_EARLY_BUILD
    cdspedidodata->addField(QStringLiteral("ID_CATEGORIA"), FieldType::Integer).setRequired(true);
#endif
    cdspedidodata->setOnCalcFields([this](TClientDataSet& d) { cdspedidodataCalcFields(d); });

    cdsRelBairroTurno = dataSet(this, db, "cdsRelBairroTurno", QStringLiteral("proc_chamadasbairro_periodo :dataI ,:dataF"));
    cdsRelBairroTurno->addField(QStringLiteral("bairro"), FieldType::Text, 50).setRequired(true);
    cdsRelBairroTurno->addField(QStringLiteral("Total"), FieldType::Integer);
    // The aggregates total the dataset's rows, without another query. With two neighbourhoods of 3
    // and 5 calls, totalcorridas is 8 and totalbairros is 2. They refer to the fields by name, so
    // renaming bairro or Total means changing these expressions.
    cdsRelBairroTurno->addAggregate(QStringLiteral("totalcorridas"), QStringLiteral("sum (total)"));
    cdsRelBairroTurno->addAggregate(QStringLiteral("totalbairros"), QStringLiteral("count (bairro)"));

    // One row per month of the year bound to :ano, which is declared an integer, so a caller
    // passes 2008 and not a date. Totalchamadas then adds the months up to the year's total.
    cdsPedidoMensal = dataSet(this, db, "cdsPedidoMensal", QStringLiteral("exec proc_Conta_pedido_mes :ano"));
    cdsPedidoMensal->ParamByName(QStringLiteral("ano")).setDataType(FieldType::Integer);
    cdsPedidoMensal->addField(QStringLiteral("mes"), FieldType::Integer);
    cdsPedidoMensal->addField(QStringLiteral("total"), FieldType::Integer);
    cdsPedidoMensal->addField(QStringLiteral("extenso"), FieldType::Text, 9);
    cdsPedidoMensal->addField(QStringLiteral("Meta"), FieldType::Text, 25);
    cdsPedidoMensal->addAggregate(QStringLiteral("Totalchamadas"), QStringLiteral("sum (total) "));

    // Needs the period and the employee bound before it is opened. TDmAdministrativo hands this
    // dataset to its report connection when it is built, so the object has to exist by then,
    // though it need not be open.
    cdsRelValeFuncionario = dataSet(this, db, "cdsRelValeFuncionario",
        QStringLiteral("exec proc_vale_funcionario :dataI ,:dataF ,:Funcionario"));
    cdsRelValeFuncionario->setColumnType(QStringLiteral("vl_lancamento"), FieldType::Money);
    cdsRelValeFuncionario->setColumnType(QStringLiteral("dt_lancamento"), FieldType::DateTime);

    // The candidates, with their id as the key a delete is written by (two candidates alike are
    // still two rows).
    cdsAguardaVaga = dataSet(this, db, "cdsAguardaVaga",
        QStringLiteral("SELECT id_aguarda_vaga,NOME_CANDIDATO,TELEFONE,CELULAR,ENDERECO,OBS  FROM TB_AGUARDA_VAGA "
                       "ORDER BY id_aguarda_vaga"));
    // Names the table that changes are written to, which the dataset is told explicitly rather
    // than leaving it to be read from the SELECT.
    cdsAguardaVaga->setUpdateTableName(QStringLiteral("TB_AGUARDA_VAGA"));
    // Hidden from the grid but still selected, because the key set below refers to it. Dropping
    // the column from the SELECT would leave updates and deletes without their key.
    cdsAguardaVaga->addField(QStringLiteral("id_aguarda_vaga"), FieldType::Integer).setIdentity(true).setVisible(false);
    cdsAguardaVaga->addField(QStringLiteral("NOME_CANDIDATO"), FieldType::Text, 100).setRequired(true);
    cdsAguardaVaga->addField(QStringLiteral("TELEFONE"), FieldType::Text, 15).setRequired(true);
    cdsAguardaVaga->addField(QStringLiteral("CELULAR"), FieldType::Text, 15);
    cdsAguardaVaga->addField(QStringLiteral("ENDERECO"), FieldType::Text, 100).setRequired(true);
    cdsAguardaVaga->addField(QStringLiteral("OBS"), FieldType::Text, 100);   // the column's length
    cdsAguardaVaga->setKeyFields(QStringLiteral("id_aguarda_vaga"));

    // The complaints, with their status and registration time (shown in the list) and their id, the
    // key the changes are written by (two complaints alike are still two rows). A new complaint
    // starts open and stamped now, as the table would store it, so the list shows what is stored.
    cdsReclamacaoCliente = dataSet(this, db, "cdsReclamacaoCliente",
        QStringLiteral("SELECT id_reclamacao,TELEFONE_CLIENTE,NM_CLIENTE,DS_MOTIVO_RECLAMACAO,status,dt_cadastro "
                       "FROM TB_RECLAMACAO_CLIENTE ORDER BY id_reclamacao"));
    // Changes go to this table by id_reclamacao, under the same arrangement as the candidates
    // above: the id is selected, hidden, marked as identity and named as key.
    cdsReclamacaoCliente->setUpdateTableName(QStringLiteral("TB_RECLAMACAO_CLIENTE"));
    cdsReclamacaoCliente->addField(QStringLiteral("id_reclamacao"), FieldType::Integer).setIdentity(true).setVisible(false);
    cdsReclamacaoCliente->addField(QStringLiteral("TELEFONE_CLIENTE"), FieldType::Integer).setRequired(true);
    cdsReclamacaoCliente->addField(QStringLiteral("NM_CLIENTE"), FieldType::Text, 100).setRequired(true);
    cdsReclamacaoCliente->addField(QStringLiteral("DS_MOTIVO_RECLAMACAO"), FieldType::Text, 300);
    cdsReclamacaoCliente->addField(QStringLiteral("status"), FieldType::Text, 20);
    cdsReclamacaoCliente->addField(QStringLiteral("dt_cadastro"), FieldType::DateTime);
    cdsReclamacaoCliente->setKeyFields(QStringLiteral("id_reclamacao"));
    // The signal reports each change of state, so the handler leaves at once unless the dataset
    // has just entered Insert. Editing an existing complaint therefore never touches its status or
    // its registration time. Passing this as context ends the connection when the module is
    // destroyed.
    connect(cdsReclamacaoCliente, &TClientDataSet::stateChanged, this, [this](DataSetState state) {
        if (state != DataSetState::Insert) return;
        TClientDataSet* d = cdsReclamacaoCliente;
        // Only an empty status is filled, so a value that is already there when the handler runs
        // is kept. The same holds for the time below.
        if (d->FieldByName(QStringLiteral("status")).IsNull())
            d->FieldByName(QStringLiteral("status")).setAsString(QStringLiteral("ABERTA"));
        if (d->FieldByName(QStringLiteral("dt_cadastro")).IsNull()) {
            // The clock is read once and kept, because the milliseconds subtracted next must
            // belong to the same instant.
            const QDateTime agora = QDateTime::currentDateTime();
            // Cuts the time to whole seconds: 10:15:30.250 less its 250 milliseconds gives
            // 10:15:30.000. A second reading of the clock here could subtract the wrong fraction
            // and leave a remainder.
            d->FieldByName(QStringLiteral("dt_cadastro")).setAsDateTime(agora.addMSecs(-agora.time().msec()));
        }
    });

    // ---------------------------------------------------------------- order procedure, rider query
    proc_Cadpedido = new TSQLStoredProc(db, QStringLiteral("pri_pedido_ins "), this);
    proc_Cadpedido->setObjectName(QStringLiteral("proc_Cadpedido"));
    // Declares the parameters once, with their types; the code that places an order sets the
    // values by these names and then runs the procedure. The names, with their @ and mixed
    // capitals, form the contract with both sides, so a rename has to be made in all of them.
    proc_Cadpedido->addParam(QStringLiteral("@PTELEFONE"), FieldType::Integer);
    proc_Cadpedido->addParam(QStringLiteral("@pSOLICITANTE"), FieldType::Text);
    proc_Cadpedido->addParam(QStringLiteral("@pID_LOGRADOURO"), FieldType::Integer);
    proc_Cadpedido->addParam(QStringLiteral("@pNUMERO"), FieldType::Text);
    proc_Cadpedido->addParam(QStringLiteral("@pCOMPLEMENTO"), FieldType::Text);
    proc_Cadpedido->addParam(QStringLiteral("@pANTIGA"), FieldType::Text);
    proc_Cadpedido->addParam(QStringLiteral("@pID_BAIRRO"), FieldType::Integer);
    proc_Cadpedido->addParam(QStringLiteral("@pID_DESTINO"), FieldType::Integer);
    proc_Cadpedido->addParam(QStringLiteral("@pID_TRAJETO"), FieldType::Integer);
    // Declared as Money, like the VALOR fields of the order grids, so the order's value keeps one
    // type from entry to display.
    proc_Cadpedido->addParam(QStringLiteral("@pVALOR"), FieldType::Money);
    // The rider's number travels as text, as does ID_MOTOQUEIRO in the order grids, so a number
    // such as 0012 keeps its leading zeros.
    proc_Cadpedido->addParam(QStringLiteral("@pID_MOTOQUEIRO"), FieldType::Text);
    proc_Cadpedido->addParam(QStringLiteral("@pID_CATEGORIA"), FieldType::Integer);
    proc_Cadpedido->addParam(QStringLiteral("@pID_USUARIO"), FieldType::Integer);
    proc_Cadpedido->addParam(QStringLiteral("@pOBS"), FieldType::Text);

    // The rider look-up's statement is set where it runs (VW_CAD_MOTOQUEIRO).
    QryConsultaMotoqueiro = query(this, db, "QryConsultaMotoqueiro");
    // Typed here although the query has no statement yet, so each place that sets one does not
    // need to repeat it. It applies to a column named dt_saida in the result.
    QryConsultaMotoqueiro->setColumnType(QStringLiteral("dt_saida"), FieldType::DateTime);
}

// Nothing is deleted by hand: proc_Cadpedido was created with this module as its parent, and
// QObject deletes its children. The connection belongs to TDM and is left alone.
TDMBUSCA::~TDMBUSCA() = default;

// ---------------------------------------------------------------- record numbers

void TDMBUSCA::cdsClienteCalcFields(TClientDataSet& DataSet) {
    // The position of the row among those in the dataset, not the customer's id. Since the list is
    // newest first, the latest customer gets the first number.
    DataSet.FieldByName(QStringLiteral("RecNo")).setAsInteger(DataSet.RecNo());
}

void TDMBUSCA::CdsListaUltimos1000cadCalcFields(TClientDataSet& DataSet) {
    // With the LIMIT of this list the numbers never go beyond 100.
    DataSet.FieldByName(QStringLiteral("RecNo")).setAsInteger(DataSet.RecNo());
}

void TDMBUSCA::CdsConsultaTrajetoCalcFields(TClientDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("RecNo")).setAsInteger(DataSet.RecNo());
}

void TDMBUSCA::cdsMovimentoPedidoCalcFields(TClientDataSet& DataSet) {
    // Converted to text because this grid declares RecNo as a text field; the third row gets "3".
    DataSet.FieldByName(QStringLiteral("RecNo")).setAsString(QString::number(DataSet.RecNo()));
}

void TDMBUSCA::cdspedidodataCalcFields(TClientDataSet& DataSet) {
    // Rows arrive in packets, so a row's number tells its place in the period's list, not how many
    // orders the period has.
    DataSet.FieldByName(QStringLiteral("Recno")).setAsInteger(DataSet.RecNo());
}
