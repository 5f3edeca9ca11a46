// The two base forms, through small screens derived from them over tables made here:
// - the register form: include and save stores the row; edit or include then cancel keeps what the
//   server holds; delete asks and applies at once (or keeps the row when the server refuses); a
//   save the server refuses shows the error, applies nothing and can be corrected or cancelled;
//   print only shows its message; the search by field prefix; "&filtra" closes the dataset; Esc
//   drops what was typed and not saved;
// - the two-date form: the period from the year's first day to today, the period texts sent to the
//   query and the rows counted, and a first day after the last refused.
#include "core/formutils.h"
#include "core/periodo.h"
#include "core/ufrmmodelocad.h"
#include "core/ufrmmodelorel2datas.h"
#include "database/procedures.h"
#include "platform/dataset.h"
#include "platform/dbcontrols.h"
#include "support/gui.h"
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using Msg::Answer;
using Msg::Kind;

namespace {

// Compared whole with the message text, so a change in wording, accents or spacing on the form
// fails the tests that use it.
const QString kSucesso = QStringLiteral("Cadastro realizado com sucesso");
// The blank at the end is part of the expected text: the comparison is exact, and trimming it here
// would break the print test.
const QString kImprimir = QStringLiteral("implementaçao futura ");

// A register screen over the contacts table: two data-aware edits on the record page.
class ContactTestScreen : public TfrmModeloCad {
public:
    // The edits are made in the body because tbCadastro belongs to the base form and exists only
    // once the base constructor has run. The dataset is borrowed, so whoever opens the screen must
    // keep it alive longer than the screen.
    explicit ContactTestScreen(TClientDataSet* cds, QWidget* parent = nullptr)
        : TfrmModeloCad(parent), m_cds(cds)
    {
        edtNome = FormUtils::dbEdit(tbCadastro, cds, "edtNome", "nome");
        edtTelefone = FormUtils::dbEdit(tbCadastro, cds, "edtTelefone", "telefone");
        auto* layout = new QVBoxLayout(tbCadastro);
        layout->addWidget(edtNome);
        layout->addWidget(edtTelefone);
        layout->addStretch(1);
    }
    TDBEdit* edtNome;
    TDBEdit* edtTelefone;

protected:
    // Gives the base form the dataset its toolbar, grids and search act on. It returns m_cds,
    // which is set only after the base constructor, so it must not be needed before construction
    // ends; openScreen calls createForm afterwards for that reason.
    TClientDataSet* DataSetCadastro() override { return m_cds; }

private:
    TClientDataSet* m_cds;
};

// A two-date screen over the events of a period.
class EventTestScreen : public TfrmModeloRel2Datas {
public:
    // Adds no controls: the date boxes, the query button, the total and the grid all come from the
    // base form, and this class only says which dataset to open.
    explicit EventTestScreen(TClientDataSet* cds, QWidget* parent = nullptr)
        : TfrmModeloRel2Datas(parent), m_cds(cds) {}

protected:
    // Same arrangement as in the register screen: a borrowed dataset, valid once the constructor
    // has finished.
    TClientDataSet* DataSetConsulta() override { return m_cds; }

private:
    TClientDataSet* m_cds;
};

// Local time with no milliseconds, so 23:59:59 here is exactly the last second that a period text
// can name.
QDateTime at(int y, int m, int d, int h, int mi, int s) { return QDateTime(QDate(y, m, d), QTime(h, mi, s)); }

} // namespace

// Qt Test runs the private slots one by one, and a slot with a _data partner once per row of it.
// init and cleanup run around each of those rows, so no row sees the tables, datasets or messages
// of another. The functions above the private slots are helpers and are not run as tests. A failed
// check inside a helper returns from the helper only: the test is marked as failed but its
// following lines still run.
class TestModelos : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> t;
    // Stands in for the message boxes and records what the forms show, so a test can read the
    // texts and kinds without a dialog waiting for a click.
    std::unique_ptr<ScriptedMessages> msgs;
    // Built over msgs, so it has to be released before it.
    std::unique_ptr<Messages::Scope> scope;
    std::unique_ptr<TClientDataSet> contatos;   // plays the data module's dataset: outlives the screens
    std::unique_ptr<TClientDataSet> eventos;

    // Valid only between init and cleanup, while t holds a database.
    Database& db() { return t->db(); }

    void contact(const QString& nome, const QString& telefone)
    {
        // The values are bound, not pasted into the statement, so a name with an apostrophe such
        // as D'AVILA is stored as it is.
        db().exec(QStringLiteral("INSERT INTO tst_contato (nome, telefone) VALUES (:n, :t)"), {{"n", nome}, {"t", telefone}});
    }
    // The rows on the server, "nome|telefone", in the order they were made.
    QStringList onServer()
    {
        QStringList out;
        // Reads the table with its own query, not through contatos, so it shows what was really
        // applied and not what the dataset still holds as pending. obs is left out because these
        // tests do not fill it.
        for (const QVariantList& r : db().query(QStringLiteral("SELECT nome, telefone FROM tst_contato ORDER BY id_contato")).rows)
            out << r[0].toString() + u'|' + r[1].toString();
        return out;
    }
    // The names of the rows the dataset shows.
    QStringList visible()
    {
        // A closed dataset gives an empty list, the same answer as an open one without rows; a
        // test that must tell them apart checks Active() itself.
        QStringList out;
        if (!contatos->Active()) return out;
        // The walk moves the cursor that the screen shares, so the record number is kept and put
        // back; otherwise calling this helper would change the row that the edits and grids show.
        const int rec = contatos->RecNo();
        for (contatos->First(); !contatos->Eof(); contatos->Next()) out << contatos->FieldByName("nome").AsString();
        contatos->setRecNo(rec);
        return out;
    }
    void event(const QDateTime& quando)
    {
        db().exec(QStringLiteral("INSERT INTO tst_evento (quando) VALUES (:q)"), {{"q", quando}});
    }

    // Makes the screen in two steps: construction, then createForm, when the overrides of the
    // derived class can already answer. The caller owns the screen, and since it is a local of the
    // test it is destroyed before cleanup releases the dataset.
    template <class T>
    std::unique_ptr<T> openScreen(TClientDataSet* cds)
    {
        auto w = std::make_unique<T>(cds);
        w->createForm();
        w->show();
        w->activateWindow();
        // Only a warning, because some desktops never activate a test window; a later failure
        // about focus or typed keys is easier to understand with this line in the log.
        if (!QTest::qWaitForWindowActive(w.get())) qWarning("window not active");
        return w;
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Types as a user would, key by key, so the edit's own handling of input takes part. Selecting
    // all first makes the text replace what was there: ZECA over ANA gives ZECA, not ANAZECA.
    void typeText(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        Gui::keyClicks(box, text);
    }
    // Picks a row of the view page's grid by clicking it.
    void chooseRow(TfrmModeloCad* w, int row)
    {
        // The click needs a cell that is on view; column 1 is as good as any other for choosing
        // the row.
        const QRect r = w->DBGrid1->visualRect(w->DBGrid1->model()->index(row, 1));
        QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
        // Grid rows count from 0 and RecNo from 1, so clicking row 1 must leave the dataset on
        // record 2. This proves the click moved the dataset and not just the grid's highlight.
        QCOMPARE(contatos->RecNo(), row + 1);
    }
    // The enabling of the toolbar: the browse actions and the editing ones.
    void checkActions(TfrmModeloCad* w, bool editando)
    {
        for (QAction* a : {w->ac_Incluir, w->ac_Atualizar, w->ac_Filtrar, w->ac_Visualizar, w->ac_Excluir, w->ac_Sair})
            QVERIFY2(a->isEnabled() == !editando, qPrintable(a->objectName()));
        for (QAction* a : {w->ac_Salvar, w->ac_Cancelar})
            QVERIFY2(a->isEnabled() == editando, qPrintable(a->objectName()));
        QVERIFY(w->ac_Imprimir->isEnabled());
    }

private slots:
    void initTestCase()
    {
        // Registered once for the whole run although each test has a new database: the body
        // receives the database at each call and keeps none. The parameters are declared as @DATAI
        // and @DATAF but read as datai and dataf, in small letters and without the sign.
        ProcedureRegistry::instance().add({QStringLiteral("tst_eventos_periodo"),
            {{QStringLiteral("@DATAI"), ParamType::DateTime}, {QStringLiteral("@DATAF"), ParamType::DateTime}},
            [](Database& d, const ProcArgs& a) {
                // BETWEEN includes both ends, so an event at 00:00:00 of the first day and one at
                // 23:59:59 of the last are both counted.
                return d.query(QStringLiteral("SELECT id_evento, quando FROM tst_evento WHERE quando BETWEEN :i AND :f ORDER BY quando"),
                               {{"i", a.value("datai")}, {"f", a.value("dataf")}});
            }});
    }

    // Runs before each test and each data row. The order matters: the database comes first, the
    // message recorder is in place before a screen can show anything, and the tables exist before
    // the datasets that read them are opened.
    void init()
    {
        t = std::make_unique<TestDatabase>(false);
        REQUIRE_TEST_DATABASE(*t);
        Messages::setApplicationTitle(QStringLiteral("Zelvora Moto-Táxi 24:00"));
        msgs = std::make_unique<ScriptedMessages>();
        scope = std::make_unique<Messages::Scope>(*msgs);
        // The UNIQUE on telefone is what makes the server refuse a save in the tests below;
        // without it the repeated number would simply be stored.
        db().exec(QStringLiteral("CREATE TABLE tst_contato (id_contato {{PK}}, nome VARCHAR(40) NOT NULL, "
                                 "telefone VARCHAR(15) NOT NULL UNIQUE, obs VARCHAR(50))"));
        // The reference to tst_contato is what makes the server refuse to delete a contact that
        // has a note.
        db().exec(QStringLiteral("CREATE TABLE tst_nota (id_nota {{PK}}, "
                                 "id_contato INTEGER NOT NULL REFERENCES tst_contato (id_contato), texto VARCHAR(20))"));
        db().exec(QStringLiteral("CREATE TABLE tst_evento (id_evento {{PK}}, quando {{DATETIME}} NOT NULL)"));

        // Ordered by the key, so rows appear in the order they were made and the expected lists
        // can be written in that order.
        contatos = std::make_unique<TClientDataSet>(&db(), QStringLiteral(
            "SELECT id_contato, nome, telefone, obs FROM tst_contato ORDER BY id_contato"));
        contatos->setObjectName(QStringLiteral("cdsContato"));
        // The server makes this value. Rows are inserted without it, and the dataset has to fetch
        // it back after a save.
        contatos->addField(QStringLiteral("id_contato"), FieldType::Integer).setIdentity(true);
        contatos->addField(QStringLiteral("nome"), FieldType::Text, 40);
        contatos->addField(QStringLiteral("telefone"), FieldType::Text, 15);
        contatos->addField(QStringLiteral("obs"), FieldType::Text, 50);
        contatos->setKeyFields(QStringLiteral("id_contato"));

        // Names the procedure registered in initTestCase. The dataset's parameters 0 and 1 are
        // :dataI and :dataF, in the order the procedure declares them.
        eventos = std::make_unique<TClientDataSet>(&db(), QStringLiteral("tst_eventos_periodo :dataI, :dataF"));
        eventos->setObjectName(QStringLiteral("cdsEventos"));
    }

    void cleanup()
    {
        // Checked before anything is released, since the recorder holds the failures. msgs is null
        // when init ended before making it.
        if (msgs) QVERIFY2(msgs->ok(), qPrintable(msgs->failures().join(u'\n')));
        // The datasets go before the database they point to, and the scope before the recorder it
        // was built over.
        contatos.reset();
        eventos.reset();
        scope.reset();
        msgs.reset();
        t.reset();
    }

    // ------------------------------------------------------------------ register form

    void addAndSaveStoresTheRow()
    {
        contact(QStringLiteral("BIA"), QStringLiteral("1111"));
        auto w = openScreen<ContactTestScreen>(contatos.get());
        QCOMPARE(w->PageControl1->currentWidget(), w->tbvisualizar);
        QVERIFY(contatos->Active());
        QCOMPARE(w->DBGrid1->model()->rowCount(), 1);
        QStringList campos;
        for (int i = 0; i < w->cbbCampo->count(); ++i) campos << w->cbbCampo->itemText(i);
        // The search offers the fields in the order they were added, without the identity
        // id_contato.
        QCOMPARE(campos, (QStringList{"nome", "telefone", "obs"}));
        checkActions(w.get(), false);

        // From the filter page, include moves to the record page.
        click(w->btnFiltrar);
        QCOMPARE(w->PageControl1->currentWidget(), w->tbfiltrar);
        click(w->btnIncluir);
        QCOMPARE(w->PageControl1->currentWidget(), w->tbCadastro);
        QCOMPARE(contatos->State(), DataSetState::Insert);
        checkActions(w.get(), true);

        typeText(w->edtNome, QStringLiteral("ANA"));
        typeText(w->edtTelefone, QStringLiteral("3333"));
        click(w->btnSalvar);

        // The whole list is compared, so one message too many fails as well as a wrong one.
        QCOMPARE(msgs->texts(), QStringList{kSucesso});
        // Compared as text so that a failure prints the names of the kinds and not bare numbers.
        QCOMPARE(Msg::toString(msgs->last().kind), Msg::toString(Kind::Plain));
        QCOMPARE(w->PageControl1->currentWidget(), w->tbvisualizar);
        QCOMPARE(contatos->State(), DataSetState::Browse);
        QCOMPARE(contatos->ChangeCount(), 0);
        QCOMPARE(onServer(), (QStringList{"BIA|1111", "ANA|3333"}));
        QCOMPARE(w->DBGrid1->model()->rowCount(), 2);
        // The row shown carries the id the server gave it.
        QVERIFY(contatos->Locate(QStringLiteral("nome"), QStringLiteral("ANA")));
        // Asks the server for the id and compares, so a row that kept an empty or provisional key
        // after the save would be noticed.
        QCOMPARE(contatos->FieldByName("id_contato").AsInteger(),
                 db().query(QStringLiteral("SELECT id_contato FROM tst_contato WHERE nome = 'ANA'")).rows[0][0].toLongLong());
        checkActions(w.get(), false);
    }

    void cancelKeepsWhatTheServerHas_data()
    {
        QTest::addColumn<QString>("caminho");
        QTest::newRow("editar no cadastro") << "atualizar";
        QTest::newRow("incluir") << "incluir";
        QTest::newRow("editar na grade do filtro") << "grade";
    }
    // Starts an edit in one of three ways, then checks one common ending: after cancel the
    // dataset, both views and the server all show ANA again.
    void cancelKeepsWhatTheServerHas()
    {
        QFETCH(QString, caminho);
        contact(QStringLiteral("ANA"), QStringLiteral("1111"));
        auto w = openScreen<ContactTestScreen>(contatos.get());

        if (caminho == u"atualizar") {
            const QWidget* pagina = w->PageControl1->currentWidget();
            click(w->btnAtualizar);
            QCOMPARE(contatos->State(), DataSetState::Edit);
            QCOMPARE(w->PageControl1->currentWidget(), pagina);   // the page does not change
            // Edit leaves the user on the current page, so the test turns to the record page
            // itself before it can type there.
            w->PageControl1->setCurrentWidget(w->tbCadastro);
            QCOMPARE(w->edtNome->text(), QStringLiteral("ANA"));
            typeText(w->edtNome, QStringLiteral("ZECA"));
        } else if (caminho == u"incluir") {
            click(w->btnIncluir);
            typeText(w->edtNome, QStringLiteral("ZECA"));
            typeText(w->edtTelefone, QStringLiteral("2222"));
        } else {
            click(w->btnFiltrar);
            // Column 1 is nome, since column 0 is id_contato; the next check confirms it.
            const QModelIndex cell = w->DBGrid2->model()->index(0, 1);
            QCOMPARE(cell.data().toString(), QStringLiteral("ANA"));
            w->DBGrid2->setFocus();
            w->DBGrid2->setCurrentIndex(cell);
            QTest::keyClick(w->DBGrid2, Qt::Key_F2);
            // F2 opens an editor inside the grid, which has no name to reach it by; it is found as
            // the widget that holds the focus. If no editor opened, the cast gives null and the
            // test stops at the next check.
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(editor);
            editor->selectAll();
            Gui::keyClicks(editor, QStringLiteral("ZECA"));
            QTest::keyClick(editor, Qt::Key_Tab);   // leaves the cell: the text goes into the row
            QCOMPARE(contatos->State(), DataSetState::Edit);
            QCOMPARE(cell.data().toString(), QStringLiteral("ZECA"));
        }
        checkActions(w.get(), true);
        // Taken just before cancel, because the way in may have changed the page: cancel must
        // leave the user where the editing was.
        const QWidget* pagina = w->PageControl1->currentWidget();

        click(w->btnCancelar);
        QCOMPARE(contatos->State(), DataSetState::Browse);
        QCOMPARE(contatos->ChangeCount(), 0);
        QCOMPARE(w->PageControl1->currentWidget(), pagina);
        QCOMPARE(visible(), QStringList{"ANA"});
        QCOMPARE(w->edtNome->text(), QStringLiteral("ANA"));
        QCOMPARE(w->DBGrid2->model()->index(0, 1).data().toString(), QStringLiteral("ANA"));
        // Telephone 1111 shows that the other field was not touched either.
        QCOMPARE(onServer(), QStringList{"ANA|1111"});
        QVERIFY(msgs->isEmpty());
        checkActions(w.get(), false);
    }

    void deleteAppliesWithoutAsking_data()
    {
        QTest::addColumn<QStringList>("nomes");
        QTest::addColumn<int>("linha");
        QTest::addColumn<QStringList>("ficam");
        // The telephone is the position counted from 1, so with ANA, BIA and CAIO, deleting grid
        // row 1 removes BIA|2 and leaves ANA|1 and CAIO|3.
        QTest::newRow("uma do meio") << QStringList{"ANA", "BIA", "CAIO"} << 1 << QStringList{"ANA|1", "CAIO|3"};
        QTest::newRow("a ultima linha") << QStringList{"ANA"} << 0 << QStringList{};
        // With -1 no row is clicked: delete is pressed on an empty dataset, which must do nothing
        // and show nothing.
        QTest::newRow("nenhuma linha") << QStringList{} << -1 << QStringList{};
    }
    void deleteAppliesWithoutAsking()
    {
        QFETCH(QStringList, nomes);
        QFETCH(int, linha);
        QFETCH(QStringList, ficam);
        for (int i = 0; i < nomes.size(); ++i) contact(nomes[i], QString::number(i + 1));
        auto w = openScreen<ContactTestScreen>(contatos.get());
        if (linha >= 0) chooseRow(w.get(), linha);

        click(w->btnExcluir);

        // Deleted at once, without a question, and applied to the server; no message.
        QVERIFY(msgs->isEmpty());
        QCOMPARE(onServer(), ficam);
        QCOMPARE(contatos->ChangeCount(), 0);
        QCOMPARE(w->DBGrid1->model()->rowCount(), int(ficam.size()));
        checkActions(w.get(), false);
    }

    void refusedDeleteGivesTheRowBack()
    {
        contact(QStringLiteral("ANA"), QStringLiteral("1111"));
        contact(QStringLiteral("BIA"), QStringLiteral("2222"));
        // The note points to ANA, so the server refuses to delete that contact. The id is looked
        // up by name because the server chose it.
        db().exec(QStringLiteral("INSERT INTO tst_nota (id_contato, texto) SELECT id_contato, 'NOTA' FROM tst_contato WHERE nome = 'ANA'"));
        auto w = openScreen<ContactTestScreen>(contatos.get());
        chooseRow(w.get(), 0);

        click(w->btnExcluir);

        QCOMPARE(msgs->count(), 1);
        QCOMPARE(Msg::toString(msgs->last().kind), Msg::toString(Kind::Error));
        // Only the presence of a text is checked, because the wording of a refusal can differ
        // between servers.
        QVERIFY(!msgs->last().text.isEmpty());
        QCOMPARE(onServer(), (QStringList{"ANA|1111", "BIA|2222"}));
        // Read through the dataset: ANA is back on the screen in her old place, not just still
        // present on the server.
        QCOMPARE(visible(), (QStringList{"ANA", "BIA"}));
        QCOMPARE(contatos->ChangeCount(), 0);
        checkActions(w.get(), false);

        // Nothing of the refused delete rides along with the next save.
        click(w->btnIncluir);
        typeText(w->edtNome, QStringLiteral("CAIO"));
        typeText(w->edtTelefone, QStringLiteral("3333"));
        click(w->btnSalvar);
        QCOMPARE(msgs->last().text, kSucesso);
        // If the refused delete were still pending, this save would send it again and fail, or
        // CAIO would be stored with ANA's removal.
        QCOMPARE(onServer(), (QStringList{"ANA|1111", "BIA|2222", "CAIO|3333"}));
    }

    void refusedSaveAppliesNothing_data()
    {
        QTest::addColumn<bool>("corrige");
        QTest::newRow("corrige e salva de novo") << true;
        QTest::newRow("cancela") << false;
    }
    void refusedSaveAppliesNothing()
    {
        QFETCH(bool, corrige);
        contact(QStringLiteral("ANA"), QStringLiteral("1111"));
        auto w = openScreen<ContactTestScreen>(contatos.get());
        click(w->btnIncluir);
        typeText(w->edtNome, QStringLiteral("BIA"));
        typeText(w->edtTelefone, QStringLiteral("1111"));   // the telephone is unique on the server

        click(w->btnSalvar);

        QCOMPARE(msgs->count(), 1);
        QCOMPARE(Msg::toString(msgs->last().kind), Msg::toString(Kind::Error));
        QVERIFY(!msgs->last().text.isEmpty());
        // The success message must not follow the error.
        QCOMPARE(msgs->count(Kind::Plain), 0);
        QCOMPARE(onServer(), QStringList{"ANA|1111"});
        QCOMPARE(w->PageControl1->currentWidget(), w->tbCadastro);
        // The refused row waits, shown as pending: save again or cancel.
        QCOMPARE(contatos->ChangeCount(), 1);
        checkActions(w.get(), true);

        if (corrige) {
            // What was typed is still in the box, so the user corrects one field and does not
            // start again.
            QCOMPARE(w->edtTelefone->text(), QStringLiteral("1111"));
            typeText(w->edtTelefone, QStringLiteral("2222"));
            click(w->btnSalvar);
            // Two in all: the refusal from before and the success now.
            QCOMPARE(msgs->count(), 2);
            QCOMPARE(msgs->last().text, kSucesso);
            QCOMPARE(onServer(), (QStringList{"ANA|1111", "BIA|2222"}));
            QCOMPARE(w->PageControl1->currentWidget(), w->tbvisualizar);
        } else {
            click(w->btnCancelar);
            // Still the one refusal: cancelling adds no message.
            QCOMPARE(msgs->count(), 1);
            QCOMPARE(visible(), QStringList{"ANA"});
            QCOMPARE(onServer(), QStringList{"ANA|1111"});
        }
        QCOMPARE(contatos->ChangeCount(), 0);
        checkActions(w.get(), false);
    }

    void printOnlyShowsTheMessage_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::newRow("navegando") << "navegando";
        QTest::newRow("incluindo") << "incluindo";
        QTest::newRow("fechado") << "fechado";
    }
    void printOnlyShowsTheMessage()
    {
        QFETCH(QString, estado);
        contact(QStringLiteral("ANA"), QStringLiteral("1111"));
        auto w = openScreen<ContactTestScreen>(contatos.get());
        if (estado == u"incluindo") click(w->btnIncluir);
        if (estado == u"fechado") {
            // Reaches the closed state as a user does, through the label on the filter page, and
            // not by closing the dataset behind the form's back.
            click(w->btnFiltrar);
            click(w->lblfiltra);
        }
        // Noted before the click, so the same check serves browsing, inserting and a closed
        // dataset.
        const DataSetState antes = contatos->State();
        const QWidget* pagina = w->PageControl1->currentWidget();

        click(w->btnImprimir);

        QCOMPARE(msgs->texts(), QStringList{kImprimir});
        QCOMPARE(Msg::toString(msgs->last().kind), Msg::toString(Kind::Plain));
        QCOMPARE(contatos->State(), antes);
        QCOMPARE(w->PageControl1->currentWidget(), pagina);
        QCOMPARE(onServer(), QStringList{"ANA|1111"});
    }

    void searchByTheStartOfTheField_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QStringList>("ficam");
        // The typed an becomes AN and finds both ANA and Antonio, so the case of the stored text
        // does not matter here. MARIANA has AN inside but does not start with it and stays out.
        QTest::newRow("minusculas") << "nome" << "an" << QStringList{"ANA", "Antonio"};
        QTest::newRow("maiusculas") << "nome" << "AN" << QStringList{"ANA", "Antonio"};
        // Only the letters a to z of the typed value are turned into capitals.
        QTest::newRow("letra acentuada") << "nome" << "joã" << QStringList{};
        QTest::newRow("letra acentuada em maiuscula") << "nome" << "joÃ" << QStringList{"JOÃO"};
        // The apostrophe must be searched for as a character and not end the filter's text.
        QTest::newRow("aspa") << "nome" << "d'a" << QStringList{"D'AVILA"};
        // 1100 and 1111 start with 11; 2211 only ends with it.
        QTest::newRow("outro campo") << "telefone" << "11" << QStringList{"ANA", "JOÃO"};
        QTest::newRow("nada") << "nome" << "x" << QStringList{};
    }
    void searchByTheStartOfTheField()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QStringList, ficam);
        contact(QStringLiteral("ANA"), QStringLiteral("1100"));
        contact(QStringLiteral("MARIANA"), QStringLiteral("2200"));
        contact(QStringLiteral("Antonio"), QStringLiteral("2211"));
        contact(QStringLiteral("JOÃO"), QStringLiteral("1111"));
        contact(QStringLiteral("D'AVILA"), QStringLiteral("3300"));
        auto w = openScreen<ContactTestScreen>(contatos.get());
        click(w->btnFiltrar);
        w->cbbCampo->setCurrentIndex(w->cbbCampo->findText(campo));
        typeText(w->edtvalor, valor);

        click(w->btnPesquisar);

        QVERIFY(msgs->isEmpty());
        QCOMPARE(visible(), ficam);
        QCOMPARE(w->DBGrid2->model()->rowCount(), int(ficam.size()));
        // Both grids show the same dataset, so the search on the filter page also narrows the view
        // page.
        QCOMPARE(w->DBGrid1->model()->rowCount(), int(ficam.size()));

        // The filter stays on the shared dataset: a new opening of the screen shows the same rows.
        w->close();
        auto outra = openScreen<ContactTestScreen>(contatos.get());
        QCOMPARE(outra->DBGrid1->model()->rowCount(), int(ficam.size()));
    }

    void searchRefusedOrIncomplete()
    {
        contact(QStringLiteral("ANA"), QStringLiteral("1111"));
        contact(QStringLiteral("BIA"), QStringLiteral("2222"));
        auto w = openScreen<ContactTestScreen>(contatos.get());
        click(w->btnFiltrar);

        // A value without a field, or a field without a value: nothing happens.
        w->cbbCampo->setEditText(QString());
        typeText(w->edtvalor, QStringLiteral("A"));
        click(w->btnPesquisar);
        QCOMPARE(visible(), (QStringList{"ANA", "BIA"}));
        w->cbbCampo->setCurrentIndex(0);
        w->edtvalor->clear();
        click(w->btnPesquisar);
        QCOMPARE(visible(), (QStringList{"ANA", "BIA"}));
        QVERIFY(msgs->isEmpty());

        // A field the dataset does not have is refused.
        w->cbbCampo->setFocus();
        w->cbbCampo->setEditText(QString());
        Gui::keyClicks(w->cbbCampo, QStringLiteral("cidade"));
        typeText(w->edtvalor, QStringLiteral("A"));
        click(w->btnPesquisar);
        QCOMPARE(msgs->count(), 1);
        QCOMPARE(Msg::toString(msgs->last().kind), Msg::toString(Kind::Error));
        // The message must name the unknown field, so the user can see what was mistyped.
        QVERIFY(msgs->last().text.contains(QStringLiteral("cidade")));
        // A refused search leaves the rows as they were and does not empty the grids.
        QCOMPARE(visible(), (QStringList{"ANA", "BIA"}));
    }

    void filterClosesTheDataSet()
    {
        contact(QStringLiteral("ANA"), QStringLiteral("1111"));
        auto w = openScreen<ContactTestScreen>(contatos.get());
        click(w->btnFiltrar);
        QCOMPARE(w->lblfiltra->text(), QStringLiteral("&filtra"));

        click(w->lblfiltra);
        QVERIFY(!contatos->Active());
        QCOMPARE(w->DBGrid1->model()->rowCount(), 0);
        QCOMPARE(w->DBGrid2->model()->rowCount(), 0);
        // A closed dataset counts as not editing: the browse actions stay enabled, so include can
        // be used to open it again.
        checkActions(w.get(), false);

        // Edit on a closed dataset does nothing; include reads it again and starts a row.
        click(w->btnAtualizar);
        QVERIFY(!contatos->Active());
        // Stored while the dataset is closed. Seeing BIA after the cancel proves that include read
        // the server again and did not bring back the old rows.
        contact(QStringLiteral("BIA"), QStringLiteral("2222"));
        click(w->btnIncluir);
        QCOMPARE(contatos->State(), DataSetState::Insert);
        QCOMPARE(w->PageControl1->currentWidget(), w->tbCadastro);
        click(w->btnCancelar);
        QCOMPARE(visible(), (QStringList{"ANA", "BIA"}));
        QVERIFY(msgs->isEmpty());
    }

    void escDiscardsWhatWasNotSaved_data()
    {
        QTest::addColumn<bool>("recusado");
        QTest::newRow("digitado") << false;
        QTest::newRow("salvamento recusado") << true;
    }
    void escDiscardsWhatWasNotSaved()
    {
        QFETCH(bool, recusado);
        contact(QStringLiteral("ANA"), QStringLiteral("1111"));
        {
            // The inner block destroys the first screen before the second is opened on the same
            // dataset.
            auto w = openScreen<ContactTestScreen>(contatos.get());
            click(w->btnIncluir);
            typeText(w->edtNome, QStringLiteral("BIA"));
            // Repeats ANA's telephone on purpose: the server refuses it when it is saved, and in
            // the other row it is merely typed and dropped.
            typeText(w->edtTelefone, QStringLiteral("1111"));
            if (recusado) {
                click(w->btnSalvar);
                QCOMPARE(Msg::toString(msgs->last().kind), Msg::toString(Kind::Error));
            }
            // Puts the focus in a data edit, so the form is left with Esc from the middle of
            // typing.
            w->edtNome->setFocus();
            Gui::press(w.get(), Qt::Key_Escape);
            QVERIFY(!w->isVisible());
        }
        // The dataset outlives the closed screen, so a row left in insert or pending here would
        // pass to the next screen.
        QCOMPARE(contatos->State(), DataSetState::Browse);
        QCOMPARE(contatos->ChangeCount(), 0);
        QCOMPARE(visible(), QStringList{"ANA"});

        // The next screen on the same dataset saves only its own row.
        auto w = openScreen<ContactTestScreen>(contatos.get());
        click(w->btnIncluir);
        typeText(w->edtNome, QStringLiteral("CAIO"));
        typeText(w->edtTelefone, QStringLiteral("3333"));
        click(w->btnSalvar);
        QCOMPARE(msgs->last().text, kSucesso);
        // A leftover BIA with telephone 1111 would have been sent along with CAIO and refused.
        QCOMPARE(onServer(), (QStringList{"ANA|1111", "CAIO|3333"}));
    }

    // ------------------------------------------------------------------ two-date form

    void periodTexts_data()
    {
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::newRow("janeiro") << QDate(2026, 1, 5) << "2026/01/05 00:00:00" << "2026/01/05 23:59:59";
        QTest::newRow("fim do ano") << QDate(2026, 12, 31) << "2026/12/31 00:00:00" << "2026/12/31 23:59:59";
        QTest::newRow("bissexto") << QDate(2024, 2, 29) << "2024/02/29 00:00:00" << "2024/02/29 23:59:59";
        QTest::newRow("year 1000") << QDate(1000, 10, 9) << "1000/10/09 00:00:00" << "1000/10/09 23:59:59";
        // The year is filled to four digits, 999 giving 0999, so the text keeps its length and the
        // date is always the first ten characters.
        QTest::newRow("year of three digits") << QDate(999, 1, 5) << "0999/01/05 00:00:00" << "0999/01/05 23:59:59";
    }
    void periodTexts()
    {
        QFETCH(QDate, dia);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QCOMPARE(InicioDoDia(dia), inicio);
        QCOMPARE(FimDoDia(dia), fim);
        // Takes the ten characters of the date from the expected start, 2026/01/05 for the first
        // row, and adds the time with each part in two digits.
        QCOMPARE(TextoPeriodo(dia, QTime(7, 5, 9)), inicio.left(10) + QStringLiteral(" 07:05:09"));
    }

    void shiftWindows_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<bool>("night");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("one day") << QDate(2026, 3, 10) << QDate(2026, 3, 10) << false
                                 << "2026/03/10 07:00:00" << "2026/03/10 18:59:59";
        QTest::newRow("one night: from the evening before") << QDate(2026, 3, 10) << QDate(2026, 3, 10) << true
                                                            << "2026/03/09 19:00:00" << "2026/03/10 06:59:59";
        QTest::newRow("days of a week") << QDate(2026, 3, 2) << QDate(2026, 3, 8) << false
                                        << "2026/03/02 07:00:00" << "2026/03/08 18:59:59";
        QTest::newRow("nights across the new year") << QDate(2026, 1, 1) << QDate(2026, 1, 3) << true
                                                    << "2025/12/31 19:00:00" << "2026/01/03 06:59:59";
        QTest::newRow("night after a leap day") << QDate(2024, 3, 1) << QDate(2024, 3, 1) << true
                                                << "2024/02/29 19:00:00" << "2024/03/01 06:59:59";
    }
    // A shift window from the first day to the last: days 07:00 to 18:59:59, nights from 19:00 of
    // the day before to 06:59:59.
    void shiftWindows()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(bool, night);
        QFETCH(QString, start);
        QFETCH(QString, end);
        // The result is one unbroken span, not one window per day. For the nights of 1 to 3
        // January it runs from 31 December 19:00:00 to 3 January 06:59:59, with the daytime hours
        // between them inside.
        const PeriodTexts window = night ? NightShift(first, last) : DayShift(first, last);
        QCOMPARE(window.first, start);
        QCOMPARE(window.second, end);
        // Day and night windows both end on the last day chosen, so that day can be read back from
        // the end text. The start would not do: a night starts on the day before.
        QCOMPARE(PeriodDay(window.second), last);
    }

    void dayOfPeriodText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("day");
        QTest::newRow("start of a period") << "2026/12/01 00:00:00" << QDate(2026, 12, 1);
        QTest::newRow("day only") << "2024/02/29" << QDate(2024, 2, 29);
        // A text that does not begin with year, month and day gives an invalid date, not a guess
        // with day and month exchanged. Two invalid dates compare as equal, so the check works for
        // these rows too.
        QTest::newRow("another form") << "01/12/2026 00:00:00" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void dayOfPeriodText()
    {
        QFETCH(QString, text);
        QFETCH(QDate, day);
        QCOMPARE(PeriodDay(text), day);
    }

    void defaultPeriodFromStartOfYearToToday()
    {
        const QDate hoje = QDate::currentDate();
        const QDate primeiro(hoje.year(), 1, 1);
        // 86399 is 24 x 60 x 60 - 1, which takes midnight of 31 December to 23:59:59. The four
        // events lie just outside and just inside each end of the period, so exactly two must be
        // counted. That holds on 1 January too, when the first day and today are the same.
        event(primeiro.addDays(-1).startOfDay().addSecs(86399));   // last second of the year before
        event(primeiro.startOfDay());
        event(QDateTime(hoje, QTime(23, 59, 59)));
        event(hoje.addDays(1).startOfDay());
        auto w = openScreen<EventTestScreen>(eventos.get());
        QCOMPARE(w->dtpDataI->date(), primeiro);
        QCOMPARE(w->dtpDataF->date(), hoje);
        // The question mark stands until a query has run: opening the screen fills in the dates
        // but does not open the dataset.
        QCOMPARE(w->lblTotal->text(), QStringLiteral("?"));
        QVERIFY(!eventos->Active());

        click(w->btnConsulta);

        QCOMPARE(eventos->Params(0).AsString(), QStringLiteral("%1/01/01 00:00:00").arg(hoje.year()));
        // Month and day are filled with zeros to two digits, as in 03 for March, to match the text
        // the form sends.
        QCOMPARE(eventos->Params(1).AsString(), QStringLiteral("%1/%2/%3 23:59:59").arg(hoje.year())
                 .arg(hoje.month(), 2, 10, QLatin1Char('0')).arg(hoje.day(), 2, 10, QLatin1Char('0')));
        QCOMPARE(w->lblTotal->text(), QStringLiteral("2"));
        QCOMPARE(w->DBGrid1->model()->rowCount(), 2);
        QVERIFY(msgs->isEmpty());
    }

    void chosenPeriod_data()
    {
        QTest::addColumn<QDate>("primeiro");
        QTest::addColumn<QDate>("ultimo");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<int>("linhas");
        // The expected counts come from the seven events made in the test. 7 May has three, at
        // 00:00:00, 12:30:00 and 23:59:59, while the neighbours one second before and at the next
        // midnight stay out.
        QTest::newRow("o mesmo dia, inteiro") << QDate(2026, 5, 7) << QDate(2026, 5, 7)
                                              << "2026/05/07 00:00:00" << "2026/05/07 23:59:59" << 3;
        // The last second of 2025 and the first of 2026 are one event each, so two.
        QTest::newRow("a virada do ano") << QDate(2025, 12, 31) << QDate(2026, 1, 1)
                                         << "2025/12/31 00:00:00" << "2026/01/01 23:59:59" << 2;
        // All but the event of 31 December 2025: six of seven.
        QTest::newRow("o ano") << QDate(2026, 1, 1) << QDate(2026, 12, 31)
                               << "2026/01/01 00:00:00" << "2026/12/31 23:59:59" << 6;
        QTest::newRow("nada no periodo") << QDate(2026, 2, 1) << QDate(2026, 2, 28)
                                         << "2026/02/01 00:00:00" << "2026/02/28 23:59:59" << 0;
    }
    void chosenPeriod()
    {
        QFETCH(QDate, primeiro);
        QFETCH(QDate, ultimo);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(int, linhas);
        // Most of these sit on the edge of a day, where an end text one second short or a
        // comparison without equality would change a count.
        for (const QDateTime& q : {at(2025, 12, 31, 23, 59, 59), at(2026, 1, 1, 0, 0, 0),
                                   at(2026, 5, 6, 23, 59, 59), at(2026, 5, 7, 0, 0, 0),
                                   at(2026, 5, 7, 12, 30, 0), at(2026, 5, 7, 23, 59, 59),
                                   at(2026, 5, 8, 0, 0, 0)})
            event(q);
        auto w = openScreen<EventTestScreen>(eventos.get());
        w->dtpDataI->setDate(primeiro);
        w->dtpDataF->setDate(ultimo);

        click(w->btnConsulta);

        QCOMPARE(eventos->Params(0).AsString(), inicio);
        QCOMPARE(eventos->Params(1).AsString(), fim);
        QCOMPARE(w->lblTotal->text(), QString::number(linhas));
        QCOMPARE(w->DBGrid1->model()->rowCount(), linhas);
        QVERIFY(msgs->isEmpty());
    }

    void firstDayAfterTheLastFindsNothing()
    {
        // At noon on 7 May, inside either day's neighbourhood but after the end and before the
        // start of the reversed period, which runs from 8 May 00:00:00 to 7 May 23:59:59.
        event(at(2026, 5, 7, 12, 0, 0));
        auto w = openScreen<EventTestScreen>(eventos.get());
        w->dtpDataI->setDate(QDate(2026, 5, 8));
        w->dtpDataF->setDate(QDate(2026, 5, 7));

        // The period goes as chosen: nothing lies in it.
        click(w->btnConsulta);
        QVERIFY(msgs->isEmpty());
        QCOMPARE(eventos->Params(0).AsString(), QStringLiteral("2026/05/08 00:00:00"));
        QCOMPARE(eventos->Params(1).AsString(), QStringLiteral("2026/05/07 23:59:59"));
        // A zero and not the question mark: the query did run and found no rows, because BETWEEN
        // matches nothing when its first value is the greater.
        QCOMPARE(w->lblTotal->text(), QStringLiteral("0"));
        QCOMPARE(w->DBGrid1->model()->rowCount(), 0);
    }
};

// Makes the main function, with the application object that the screens need. The moc file is
// included after it because the class with Q_OBJECT is declared in this source and not in a
// header.
QTEST_MAIN(TestModelos)
#include "tst_modelos.moc"
