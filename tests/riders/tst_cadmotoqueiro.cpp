// The rider register over the sample data: a new rider typed box by box and loaded back, a second
// load over a first, the required-field message, the CPF and driver's-licence checks, the list
// boxes left with no item of their list, and boxes that do not convert.
#include "core/ufrmlogin.h"
#include "riders/ufrmcadmotoqueiro.h"
#include "support/faults.h"
#include "support/gui.h"
#include "support/screens.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using Msg::Kind;

namespace {

const QString kSucesso = QStringLiteral("Motoqueiro cadastrado com sucesso !");
const QString kCpfSaida = QStringLiteral("Cpf invalido ");
const QString kCpfGravacao = QStringLiteral("Numero do cpf do Motoqueiro invalido verifique ");

// What the table holds of one rider, every column the register writes.
const QString kLinha = QStringLiteral(
    "SELECT nr_matricula, nm_motoqueiro, cd_turno, id_logradouro, numero, complemento, id_bairro, nr_cep, id_cidade, ds_origem, "
    "ds_estado, nr_telefone, dt_nascimento, nm_pai, nm_mae, cd_categoria_cnh, cd_usuario, ds_email, vl_limite_debito, nr_cnh, "
    "dt_validade_cnh, qt_colete, nr_celular, cd_estado_civil, veiculoplaca, id_categoria, id_veiculomodelo, id_veiculocor, "
    "id_veiculoconservacao, id_veiculo_documentacao, id_veiculo_municipio, cd_localnascimento, nr_cpf, ds_identidade, "
    "ds_orgao_emissor_rg, rg_dataexpedicao, veiculo_ano, dt_saida FROM tb_motoqueiro WHERE nr_matricula = %1");

} // namespace

class TestCadMotoqueiro : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;
    std::unique_ptr<TfrmCadMotoqueiro> w;
    int ana = 0;

    Database& db() { return f->db.db(); }
    QString row(int matricula) {
        QString row = rowsAsText(db(), {kLinha.arg(matricula)});
        // Dates come back as a date or a date-time, depending on the engine.
        return row.replace(QStringLiteral(" 00:00:00"), QString()).replace(QStringLiteral("T00:00:00"), QString());
    }

    void openScreen() {
        w = Gui::openScreen<TfrmCadMotoqueiro>();
        QVERIFY(w->isActiveWindow());
    }

    // Types into a box as the operator does and leaves it with Tab.
    void typeText(QWidget* box, const QString& text) {
        box->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(box)) {
            e->selectAll();
            if (!e->inputMask().isEmpty()) e->setCursorPosition(0);
            if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
        } else if (auto* c = qobject_cast<QComboBox*>(box)) {
            c->lineEdit()->selectAll();
            if (text.isEmpty()) QTest::keyClick(c->lineEdit(), Qt::Key_Delete);
        }
        Gui::keyClicks(QApplication::focusWidget(), text);
        Gui::press(w.get(), Qt::Key_Tab);
    }

    void registerRider() { QTest::mouseClick(w->btnCadastra, Qt::LeftButton); }
    void lookUp(const QString& matricula) {
        w->edtMatricula->setFocus();
        w->edtMatricula->selectAll();
        Gui::keyClicks(w->edtMatricula, matricula);
        QTest::mouseClick(w->btnConsulta, Qt::LeftButton);
    }

    // The text of every box the operator fills, in tab order.
    QStringList boxTexts() const {
        QStringList out;
        for (QWidget* b : w->findChildren<QWidget*>()) {
            if (b->isHidden() || b->parent() != w.get()) continue;
            if (auto* c = qobject_cast<QComboBox*>(b)) out << c->objectName() + u'=' + c->currentText();
            else if (auto* e = qobject_cast<QLineEdit*>(b)) out << e->objectName() + u'=' + e->text();
        }
        return out;
    }

    // A new rider, every box typed; answers the boxes as the form shows them after the save.
    void fillNew() {
        typeText(w->edtMatricula, "1013");
        typeText(w->edtMotoqueiro, "novo motoqueiro da silva");
        typeText(w->cbbEndereco, w->cbbEndereco->itemText(0));
        typeText(w->edtNumero, "12b");
        typeText(w->edtComplemento, "fundos");
        typeText(w->cbbBairro, "VILA NOVA");
        typeText(w->cbbCidade, "VILA BRANDA - MG");
        typeText(w->edtCep, "37990-999");
        typeText(w->cbbTurno, w->cbbTurno->itemText(1));
        typeText(w->edtTelefone, "35219999");
        typeText(w->edtCelular, "991009999");
        typeText(w->cbbEstadoCivil, "casado");
        typeText(w->edtEmail, "novo@exemplo.com");
        typeText(w->edtpai, "pai do novo");
        typeText(w->edtmae, "mae do novo");
        typeText(w->edtIdentidade, "mg-1.234.567");
        typeText(w->edtrgEmissor, "ssp/mg");
        typeText(w->mskRgDataExpedicao, "04032008");
        typeText(w->edtCPF, "52998224725");
        typeText(w->cbbLocalNascimento, "SERRA DO CALDEIRÃO - MG");
        typeText(w->mskdataaniversario, "02011990");
        typeText(w->edtCnh, "08301661350");
        typeText(w->edtCategoriaCnh, "AB");
        typeText(w->mskValidadeCnh, "02012030");
        typeText(w->edtPlaca, "PVL1M13");
        typeText(w->cbbVMunicipio, "PORTO VELIM - MG");
        typeText(w->edtAno, "2020");
        typeText(w->cbbConservacao, w->cbbConservacao->itemText(0));
        typeText(w->cbbModelo, w->cbbModelo->itemText(1));
        typeText(w->cbbCor, "prata");
        typeText(w->edtColete, "2");
        typeText(w->cbbDescricaoDiaria, "MEIO PERIODO");
        typeText(w->edtLimiteDebito, "50,00");
        typeText(w->cbbDocumentacao, w->cbbDocumentacao->itemText(0));
    }

    int idOf(const QString& sql, const QString& texto) {
        const ResultSet rs = db().query(sql, {{"t", texto}});
        return rs.rows.value(0).value(0).toInt();
    }

private slots:
    void init() {
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
        ana = f->db.addOperator(QStringLiteral("ana"), QStringLiteral("Ana Paula"), QStringLiteral("3"), QStringLiteral("segredo"));
        IdUsuarioLogado = ana;
    }

    void cleanup() {
        w.reset();
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(u'\n')));
        f.reset();
    }

    void opening() {
        openScreen();
        QCOMPARE(w->windowTitle(), QStringLiteral("Cadastro de Motoqueiro"));
        QCOMPARE(w->size(), QSize(1008, 712));
        QStringList atuais, ex;
        for (int i = 0; i < w->lstMotoqueiro->count(); ++i) atuais << w->lstMotoqueiro->item(i)->text();
        for (int i = 0; i < w->lstExMotoqueiro->count(); ++i) ex << w->lstExMotoqueiro->item(i)->text();
        QVERIFY(atuais.contains("1001") && atuais.contains("1011") && !atuais.contains("1012"));
        QCOMPARE(ex, QStringList{"1012"});
        // Every text box takes no more than its column holds.
        QCOMPARE(w->edtMatricula->maxLength(), 4);
        QCOMPARE(w->edtMotoqueiro->maxLength(), 100);
        QCOMPARE(w->edtNumero->maxLength(), 10);
        QCOMPARE(w->edtCnh->maxLength(), 30);
        QCOMPARE(w->edtCategoriaCnh->maxLength(), 10);
        QCOMPARE(w->edtColete->maxLength(), 10);
        QCOMPARE(w->edtCelular->maxLength(), 9);
        QCOMPARE(w->cbbLocalNascimento->lineEdit()->maxLength(), 100);
        QVERIFY(f->msgs.isEmpty());
    }

    // A new rider typed box by box is stored as typed and comes back in every box.
    void registerAndLoad() {
        openScreen();
        fillNew();
        QStringList digitado = boxTexts();
        f->msgs.clear();
        registerRider();
        QCOMPARE(f->msgs.texts(), QStringList{kSucesso});
        QCOMPARE(boxTexts(), digitado);   // the form keeps what it stored

        const QString rua = w->cbbEndereco->itemText(0);
        const ResultSet ruas = db().call(QStringLiteral("proc_lista_logradouro"), {});
        int idRua = 0;
        for (const QVariantList& r : ruas.rows) if (r.value(0).toString().toUpper() == rua) idRua = r.value(1).toInt();
        QVERIFY(idRua > 0);
        const int turno = idOf("SELECT id_turno FROM tb_Turno WHERE UPPER(ds_turno) = :t", w->cbbTurno->itemText(1));
        const int conservacao = idOf("SELECT id_conservacao FROM veiculo_conservacao WHERE UPPER(conservacao) = :t", w->cbbConservacao->itemText(0));
        const int modelo = idOf("SELECT id_modelo FROM veiculo_modelo WHERE UPPER(modelo) = :t", w->cbbModelo->itemText(1));
        const int documentacao = idOf("SELECT id_documentacao FROM veiculo_documentacao WHERE UPPER(documentacao) = :t",
                                      w->cbbDocumentacao->itemText(0));
        const QString esperado = QStringLiteral(
            "1013|NOVO MOTOQUEIRO DA SILVA|%1|%2|12B|FUNDOS|2|37990-999|3|SERRA DO CALDEIRÃO - MG|MG|35219999|1990-01-02|PAI DO NOVO|"
            "MAE DO NOVO|AB|%3|NOVO@EXEMPLO.COM|5000|08301661350|2030-01-02|2|991009999|2|pvl1m13|2|%4|3|%5|%6|1|2|52998224725|"
            "MG-1.234.567|SSP/MG|2008-03-04|2020|NULL\n--")
                                     .arg(turno).arg(idRua).arg(ana).arg(modelo).arg(conservacao).arg(documentacao);
        QVERIFY2(row(1013) == esperado, qPrintable(row(1013) + " <> " + esperado));

        // Loaded into a fresh form, every box shows what was stored.
        w.reset();
        openScreen();
        f->msgs.clear();
        lookUp("1013");
        QVERIFY(f->msgs.isEmpty());
        // The delivery-service box shows what the card says; it is not stored by the register.
        digitado.replace(digitado.indexOf("cbbServicoentrega="), "cbbServicoentrega=NAO");
        QCOMPARE(boxTexts(), digitado);
        // Stored again at once, nothing changes.
        registerRider();
        QCOMPARE(f->msgs.texts(), QStringList{kSucesso});
        QCOMPARE(row(1013), esperado);
    }

    // A number that is another rider's than the one the form shows is stored only after the
    // operator says so: a new rider typed under 1005, or rider 1004 loaded and his number changed
    // to 1005, would otherwise replace EDSON's register without a word.
    void anotherRidersNumber_data() {
        QTest::addColumn<QString>("carrega");
        QTest::addColumn<bool>("sim");
        QTest::newRow("novo, não") << QString() << false;
        QTest::newRow("novo, sim") << QString() << true;
        QTest::newRow("1004 carregado, não") << "1004" << false;
        QTest::newRow("1004 carregado, sim") << "1004" << true;
    }
    void anotherRidersNumber() {
        QFETCH(QString, carrega);
        QFETCH(bool, sim);
        openScreen();
        if (carrega.isEmpty()) fillNew();
        else lookUp(carrega);
        const QString outro = row(1005), carregado = row(1004);
        typeText(w->edtMatricula, "1005");
        f->msgs.clear();
        f->msgs.script(sim ? Msg::Answer::Yes : Msg::Answer::No);
        registerRider();
        const QString pergunta =
            QStringLiteral("A matricula 1005 já está cadastrada para EDSON LUIZ NASCIMENTO. Gravar os dados da tela no cadastro dele?");
        QCOMPARE(f->msgs.texts(), sim ? (QStringList{pergunta, kSucesso}) : (QStringList{pergunta}));
        QCOMPARE(f->msgs.at(0).caption, QStringLiteral("Cadastro de Motoqueiro"));
        QCOMPARE(row(1004), carregado);
        if (!sim) {
            QCOMPARE(row(1005), outro);
            return;
        }
        QVERIFY(row(1005) != outro);
        QCOMPARE(db().query("SELECT nm_motoqueiro FROM tb_motoqueiro WHERE nr_matricula = 1005").rows.value(0).value(0).toString(),
                 carrega.isEmpty() ? QStringLiteral("NOVO MOTOQUEIRO DA SILVA") : QStringLiteral("DOUGLAS HENRIQUE COSTA"));
        // The form now shows 1005: storing again asks nothing.
        f->msgs.clear();
        registerRider();
        QCOMPARE(f->msgs.texts(), QStringList{kSucesso});
    }

    // A second load shows only the second rider: the boxes his columns leave empty are empty, and
    // storing him again keeps his row as it was.
    void secondLoad() {
        openScreen();
        lookUp("1001");
        QCOMPARE(w->edtpai->text(), QStringLiteral("JOSE RIBEIRO"));
        const QString antes = row(1002);
        lookUp("1002");
        QCOMPARE(w->edtMotoqueiro->text(), QStringLiteral("BENEDITO ALVES DA SILVA"));
        QCOMPARE(w->edtpai->text(), QString());
        QCOMPARE(w->edtidcor->text(), QStringLiteral("2"));
        QCOMPARE(w->edtidTurno->text(), QStringLiteral("2"));
        QCOMPARE(w->edtidlocalnascimento->text(), QStringLiteral("2"));
        QCOMPARE(w->edtufNascimento->text(), QStringLiteral("MG"));
        QVERIFY(!w->edtValorDiaria->text().isEmpty());
        f->msgs.clear();
        registerRider();
        QCOMPARE(f->msgs.texts(), QStringList{kSucesso});
        // The birthplace is now the list's item for the city stored with him.
        // What changes: the birthplace is the list's item for the city stored with him, and the
        // operator who stored him is the one logged in.
        QStringList esperado = antes.split(u'|');
        esperado[9] = QStringLiteral("SERRA DO CALDEIRÃO - MG");
        esperado[16] = QString::number(ana);
        QCOMPARE(row(1002), esperado.join(u'|'));
        // A number with no rider changes nothing and says nothing.
        const QStringList mostrado = boxTexts();
        lookUp("9999");
        QVERIFY(f->msgs.count() == 1);
        QCOMPARE(boxTexts().mid(1), mostrado.mid(1));
    }

    void requiredFields_data() {
        QTest::addColumn<QString>("carrega");
        QTest::addColumn<QStringList>("esvazia");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("form vazio") << QString() << QStringList()
            << "Informe:\rMatricula\rNome do Motoqueiro \rNumero\ruf\rCep\rNumero do telefone residencial \rCelular\r"
               "Valor do limite de debito \re-mail\rQuantidade de coletes \rMae\rValor da diaria \rIdentidade\rCpf\r"
               "Numero do registro da cnh\rCategoria da cnh\rUf do Nascimento \rVeiculo Placa\rVeiculo Ano\rVeiculo Uf \r";
        QTest::newRow("carregado, três apagados") << "1001" << QStringList{"edtVUf", "edtValorDiaria", "edtmae"}
            << "Informe:\rMae\rValor da diaria \rVeiculo Uf \r";
    }
    void requiredFields() {
        QFETCH(QString, carrega);
        QFETCH(QStringList, esvazia);
        QFETCH(QString, mensagem);
        openScreen();
        if (!carrega.isEmpty()) lookUp(carrega);
        for (const QString& n : esvazia) typeText(w->findChild<QLineEdit*>(n), QString());
        const QString antes = row(1001);
        f->msgs.clear();
        registerRider();
        QCOMPARE(f->msgs.count(), 1);
        QVERIFY(f->msgs.last().kind == Kind::Error);
        QCOMPARE(f->msgs.last().text, mensagem);
        QCOMPARE(row(1001), antes);
    }

    void taxNumber_data() {
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<bool>("valido");
        QTest::newRow("válido") << "52998224725" << true;
        QTest::newRow("dígito errado") << "52998224724" << false;
        QTest::newRow("dez dígitos") << "5299822472" << false;
        QTest::newRow("curto") << "123" << false;
        QTest::newRow("com pontos") << "529.982.247-25" << false;
        QTest::newRow("letras") << "ABCDEFGHIJK" << false;
    }
    void taxNumber() {
        QFETCH(QString, cpf);
        QFETCH(bool, valido);
        openScreen();
        lookUp("1001");
        const QString antes = row(1001);
        f->msgs.clear();
        typeText(w->edtCPF, cpf);
        QCOMPARE(f->msgs.texts(), valido ? QStringList() : QStringList{kCpfSaida});
        QCOMPARE(w->edtCPF->text(), cpf);
        f->msgs.clear();
        registerRider();
        QCOMPARE(f->msgs.count(), 1);
        if (valido) {
            QCOMPARE(f->msgs.last().text, kSucesso);
        } else {
            QVERIFY(f->msgs.last().kind == Kind::Error);
            QCOMPARE(f->msgs.last().text, kCpfGravacao);
            QCOMPARE(row(1001), antes);
        }
    }

    void driverLicence_data() {
        QTest::addColumn<QString>("cnh");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("onze dígitos válida") << "08301661350" << "cnh Valida!";
        QTest::newRow("onze dígitos inválida") << "08301661360" << "cnh invalida!";
        QTest::newRow("todos iguais") << "11111111111" << "cnh invalida!";
        QTest::newRow("letras") << "ABC" << "cnh invalida!";
    }
    void driverLicence() {
        QFETCH(QString, cnh);
        QFETCH(QString, mensagem);
        openScreen();
        lookUp("1001");
        f->msgs.clear();
        typeText(w->edtCnh, cnh);
        QCOMPARE(f->msgs.texts(), QStringList{mensagem});
        // A second exit says it again; the save goes on whatever the check said.
        w->edtCnh->setFocus();
        Gui::press(w.get(), Qt::Key_Tab);
        QCOMPARE(f->msgs.texts(), (QStringList{mensagem, mensagem}));
        f->msgs.clear();
        registerRider();
        QCOMPARE(f->msgs.texts(), QStringList{kSucesso});
        QCOMPARE(db().query("SELECT nr_cnh FROM tb_motoqueiro WHERE nr_matricula = 1001").rows.value(0).value(0).toString(), cnh);
    }

    // Leaving a list box whose text names no item of its list leaves its id empty (never the first
    // row's), and the save names the box.
    void comboWithoutItem_data() {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("idBox");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("cor que não existe") << "cbbCor" << "edtidcor" << "roxa" << "Cor";
        QTest::newRow("turno apagado") << "cbbTurno" << "edtidTurno" << "" << "Turno";
        QTest::newRow("começo de um item") << "cbbCidade" << "edtidcidade" << "VILA" << "Cidade";
        QTest::newRow("categoria apagada") << "cbbDescricaoDiaria" << "edtidCategoriaDiaria" << "" << "Categoria Diaria";
    }
    void comboWithoutItem() {
        QFETCH(QString, combo);
        QFETCH(QString, idBox);
        QFETCH(QString, texto);
        QFETCH(QString, rotulo);
        openScreen();
        lookUp("1003");
        const QString antes = row(1003);
        auto* c = w->findChild<QComboBox*>(combo);
        auto* id = w->findChild<QLineEdit*>(idBox);
        QVERIFY(!id->text().isEmpty());
        typeText(c, texto);
        QCOMPARE(id->text(), QString());
        f->msgs.clear();
        registerRider();
        QCOMPARE(f->msgs.count(), 1);
        QVERIFY(f->msgs.last().kind == Kind::Error);
        QCOMPARE(f->msgs.last().text, QStringLiteral("Escolha um item da lista no campo \"%1\".").arg(rotulo));
        QCOMPARE(row(1003), antes);
    }

    // A street chosen fills its district, postcode, city and state with their ids.
    void chooseStreet() {
        openScreen();
        const ResultSet ruas = db().call(QStringLiteral("proc_lista_logradouro"), {});
        const QVariantList r = ruas.rows.value(3);
        const QString rua = r.value(0).toString().toUpper();
        typeText(w->cbbEndereco, rua);
        QCOMPARE(w->edtidlogradouro->text(), r.value(1).toString());
        QCOMPARE(w->cbbBairro->currentText(), r.value(2).toString());
        QCOMPARE(w->edtidBairro->text(), r.value(3).toString());
        QCOMPARE(w->edtCep->text(), r.value(4).toString());
        QCOMPARE(w->cbbCidade->currentText(), r.value(5).toString());
        QCOMPARE(w->edtidcidade->text(), r.value(6).toString());
        QCOMPARE(w->edtUF->text(), r.value(7).toString());
    }

    // A box that does not convert stops the save with a message naming it; nothing is stored.
    void conversion_data() {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("limite com três decimais") << "edtLimiteDebito" << "12,505"
            << "O campo \"Limite de debito\" deve conter um valor em reais (como 50,00): \"12,505\" não é válido.";
        QTest::newRow("limite com letras") << "edtLimiteDebito" << "5O"
            << "O campo \"Limite de debito\" deve conter um valor em reais (como 50,00): \"5O\" não é válido.";
        QTest::newRow("serviço de entrega desconhecido") << "cbbServicoentrega" << "TALVEZ"
            << "O campo \"Serviço de entrega\" deve conter SIM ou NAO: \"TALVEZ\" não é válido.";
        QTest::newRow("limite negativo") << "edtLimiteDebito" << "-5" << "O campo \"Limite de debito\" não aceita valor negativo.";
        QTest::newRow("data que não existe") << "mskdataaniversario" << "31021990"
            << "O campo \"Data de nascimento\" deve conter uma data válida (dia/mês/ano): \"31/02/1990\" não é válido.";
        QTest::newRow("data pela metade") << "mskValidadeCnh" << "0101"
            << "O campo \"Validade Cnh\" deve conter uma data válida (dia/mês/ano): \"01/01/\" não é válido.";
        // A sign fits the four characters of the number box: no rider is stored under -12 or 0.
        QTest::newRow("matrícula negativa") << "edtMatricula" << "-12"
            << "O campo \"Matricula\" deve conter um número de 1 a 9999: \"-12\" não é válido.";
        QTest::newRow("matrícula zero") << "edtMatricula" << "0"
            << "O campo \"Matricula\" deve conter um número de 1 a 9999: \"0\" não é válido.";
    }
    void conversion() {
        QFETCH(QString, caixa);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        openScreen();
        lookUp("1004");
        const QString antes = row(1004);
        const QString motoqueiros = rowsAsText(db(), {QStringLiteral("SELECT nr_matricula FROM tb_motoqueiro ORDER BY 1")});
        if (auto* c = w->findChild<QComboBox*>(caixa)) {
            typeText(c, texto);
            f->msgs.clear();
            registerRider();
            QCOMPARE(f->msgs.texts(Kind::Error), QStringList{mensagem});
            QCOMPARE(row(1004), antes);
            return;
        }
        auto* e = w->findChild<QLineEdit*>(caixa);
        if (!e->inputMask().isEmpty()) {
            e->setFocus();
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
            e->setCursorPosition(0);
        }
        typeText(e, texto);
        f->msgs.clear();
        registerRider();
        // (Leaving the licence box on the way to the button says what its check found.)
        QCOMPARE(f->msgs.texts(Kind::Error), QStringList{mensagem});
        QCOMPARE(row(1004), antes);
        QCOMPARE(rowsAsText(db(), {QStringLiteral("SELECT nr_matricula FROM tb_motoqueiro ORDER BY 1")}), motoqueiros);
    }

    // The debit limit shows as money, and what it shows, or an amount typed as the operator writes
    // it, is stored as that amount.
    void debitLimit_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qlonglong>("centavos");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("como carregado") << QString() << 5000LL << "50,00";
        QTest::newRow("reais inteiros") << "60" << 6000LL << "60,00";
        QTest::newRow("com centavos") << "12,50" << 1250LL << "12,50";
        QTest::newRow("com milhar") << "1.234,56" << 123456LL << "1.234,56";
        QTest::newRow("acima de cem mil") << "123.456,78" << 12345678LL << "123.456,78";
    }
    void debitLimit() {
        QFETCH(QString, texto);
        QFETCH(qlonglong, centavos);
        QFETCH(QString, mostrado);
        openScreen();
        lookUp("1001");
        QCOMPARE(w->edtLimiteDebito->text(), QStringLiteral("50,00"));
        if (!texto.isEmpty()) typeText(w->edtLimiteDebito, texto);
        f->msgs.clear();
        registerRider();
        QCOMPARE(f->msgs.texts(), QStringList{kSucesso});
        QCOMPARE(dbvalue::toMoney(db().query("SELECT vl_limite_debito FROM tb_motoqueiro WHERE nr_matricula = 1001")
                                      .rows.value(0).value(0)).cents(), centavos);
        w.reset();
        openScreen();
        lookUp("1001");
        QCOMPARE(w->edtLimiteDebito->text(), mostrado);
    }

    // The delivery service is stored as the box shows it and comes back so.
    void deliveryService_data() {
        QTest::addColumn<QString>("matricula");
        QTest::addColumn<QString>("carregado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("gravado");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("NAO para SIM") << "1002" << "NAO" << "SIM" << 1 << "SIM";
        QTest::newRow("SIM para NAO") << "1001" << "SIM" << "NAO" << 0 << "NAO";
        QTest::newRow("sim digitado em minúsculas") << "1004" << "NAO" << "sim" << 1 << "SIM";
        QTest::newRow("SIM mantido") << "1001" << "SIM" << QString() << 1 << "SIM";
        QTest::newRow("apagado") << "1001" << "SIM" << "" << 0 << "NAO";
    }
    void deliveryService() {
        QFETCH(QString, matricula);
        QFETCH(QString, carregado);
        QFETCH(QString, texto);
        QFETCH(int, gravado);
        QFETCH(QString, mostrado);
        openScreen();
        lookUp(matricula);
        QCOMPARE(w->cbbServicoentrega->currentText(), carregado);
        if (!texto.isNull()) typeText(w->cbbServicoentrega, texto);
        f->msgs.clear();
        registerRider();
        QCOMPARE(f->msgs.texts(), QStringList{kSucesso});
        QCOMPARE(db().query(QStringLiteral("SELECT fl_servico_entrega FROM tb_motoqueiro WHERE nr_matricula = %1").arg(matricula))
                     .rows.value(0).value(0).toInt(), gravado);
        w.reset();
        openScreen();
        lookUp(matricula);
        QCOMPARE(w->cbbServicoentrega->currentText(), mostrado);
    }

    // Every caption is whole and stands clear of the window's edges.
    void wholeLabels() {
        openScreen();
        const QRect janela = w->rect().adjusted(2, 2, -2, -2);
        for (const QLabel* l : w->findChildren<QLabel*>()) {
            if (!l->isVisible()) continue;
            // A caption that wraps needs each word whole and every line within its height.
            const QStringList partes = l->wordWrap() ? l->text().split(u' ') : QStringList{l->text()};
            for (const QString& parte : partes) {
                const int texto = l->fontMetrics().horizontalAdvance(parte);
                QVERIFY2(texto <= l->contentsRect().width(),
                         qPrintable(QStringLiteral("%1: %2 > %3").arg(l->objectName()).arg(texto).arg(l->contentsRect().width())));
            }
            if (l->wordWrap()) QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(l->objectName()));
            else QVERIFY2(l->fontMetrics().height() <= l->contentsRect().height(), qPrintable(l->objectName()));
            QVERIFY2(janela.contains(l->geometry()), qPrintable(l->objectName()));
        }
    }

    // An untouched date box stores no date; a rider number with letters stops the load by name.
    void emptyDateAndNumber() {
        openScreen();
        lookUp("1005");
        auto* e = w->mskRgDataExpedicao;
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        Gui::press(w.get(), Qt::Key_Tab);
        f->msgs.clear();
        registerRider();
        QCOMPARE(f->msgs.texts(), QStringList{kSucesso});
        QVERIFY(db().query("SELECT rg_dataexpedicao FROM tb_motoqueiro WHERE nr_matricula = 1005").rows.value(0).value(0).isNull());
        f->msgs.clear();
        w->edtMatricula->clear();
        lookUp("10A");
        QCOMPARE(f->msgs.count(), 1);
        QCOMPARE(f->msgs.last().text, QStringLiteral("O campo \"Matricula\" deve conter um número inteiro: \"10A\" não é válido."));
    }
};

QTEST_MAIN(TestCadMotoqueiro)
#include "tst_cadmotoqueiro.moc"
