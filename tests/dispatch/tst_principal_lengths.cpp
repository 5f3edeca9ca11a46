// The call desk never cuts a text: each box of the order panel takes at most the length of its
// column, and what it shows is what the order stores; a customer's text longer than the order's
// column is shown whole and refused at "&Registra", naming the box, with nothing stored.
#include "core/ubusca.h"
#include "core/udmfinanceiro.h"
#include "dispatch/ufrmprincipal.h"
#include "support/desk.h"
#include "support/gui.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using Msg::Answer;

namespace {
const QString kMaria = QStringLiteral("35210101");   // sample customer, complement "CASA"
const QString kSucesso = QStringLiteral("Pedido do cliente cadastrado com sucesso!");
} // namespace

class TestPrincipalLengths : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture> f;
    std::unique_ptr<TfrmPrincipal> w;

    Database& db() { return f->db.db(); }
    qint64 orders() { return db().query(QStringLiteral("SELECT COUNT(*) FROM pedido")).rows.value(0).value(0).toLongLong(); }

    bool start() {
        w = std::make_unique<TfrmPrincipal>();
        return Desk::start(*w);
    }
    void call(const QString& telefone) { Desk::call(*w, telefone); }
    QWidget* box(const QString& name) const { return w->findChild<QWidget*>(name); }
    static QLineEdit* textOf(QWidget* b) {
        if (auto* c = qobject_cast<QComboBox*>(b)) return c->lineEdit();
        return qobject_cast<QLineEdit*>(b);
    }
    QVariant lastOrder(const QString& column) {
        return db().query(QStringLiteral("SELECT %1 FROM pedido ORDER BY id_pedido DESC LIMIT 1").arg(column)).rows.value(0).value(0);
    }

private slots:
    void init() {
        Desk::resetSession();
        f = std::make_unique<ProgramFixture>(true);
        REQUIRE_TEST_DATABASE(f->db);
        Desk::addOperator(f->db);
        DmFinanceiro->cdsfechacaixa->Close();
    }
    void cleanup() {
        w.reset();
        frmPrincipal = nullptr;
        if (f) QVERIFY2(f->msgs.ok(), qPrintable(f->msgs.failures().join(u'\n')));
        f.reset();
    }

    // Typing beyond the column's length is not taken: the box holds the column's length, and the
    // order stores exactly what the box shows (the rider box takes four digits: "12345" typed
    // is "1234" on the screen and in the order, never a fifth digit dropped unseen).
    void typingStopsAtTheColumn_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        const auto repeat = [](const char* piece, int times) { return QString::fromLatin1(piece).repeated(times); };
        QTest::newRow("requester") << "edtSolicitante" << "solicitante" << repeat("ABCDE", 21) << repeat("ABCDE", 20);
        QTest::newRow("number") << "edtnumeropd" << "numero" << repeat("12345", 5) << repeat("12345", 4);
        QTest::newRow("complement") << "edtComplementoPD" << "complemento" << repeat("FUNDO", 7) << repeat("FUNDO", 6);
        QTest::newRow("former number") << "edtAntigaPd" << "antiga" << repeat("ANT", 8) << repeat("ANT", 6).append(u'A').append(u'N');
        QTest::newRow("rider") << "cbbMotoqueiro" << "id_motoqueiro" << "12345" << "1234";
        QTest::newRow("note") << "edtOBSpd" << "obs" << repeat("NOTA ", 41) << repeat("NOTA ", 40);
    }
    void typingStopsAtTheColumn() {
        QFETCH(QString, name);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QVERIFY(start());
        call(kMaria);
        QWidget* b = box(name);
        QVERIFY(b);
        b->setFocus();
        textOf(b)->clear();
        Gui::keyClicks(textOf(b), typed);
        QCOMPARE(textOf(b)->text(), shown);
        if (name != u"edtSolicitante") w->edtSolicitante->setText(QStringLiteral("MARIA"));
        w->edtValorDia->setText(QStringLiteral("7"));
        const qint64 before = orders();
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnRegistraPD, Qt::LeftButton);
        QCOMPARE(f->msgs.texts(), (QStringList{QStringLiteral("Todos os dados necessários estão corretos você gostaria de fechar o pedido agora?"),
                                               kSucesso}));
        QCOMPARE(orders(), before + 1);
        QCOMPARE(lastOrder(column).toString(), shown);
    }

    // The pick-up left empty takes the customer's complement and former number, which may be
    // longer than the order's columns: they are shown whole and "&Registra" refuses them, naming
    // the box, storing nothing and keeping the panel; shortened, the order is stored as shown.
    void customerTextLongerThanTheOrderIsRefusedNotCut_data() {
        QTest::addColumn<QString>("customerColumn");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("orderColumn");
        QTest::newRow("complement") << "complemento" << "edtComplementoPD" << "Complemento" << "complemento";
        QTest::newRow("former number") << "antiga" << "edtAntigaPd" << "Antiga" << "antiga";
    }
    void customerTextLongerThanTheOrderIsRefusedNotCut() {
        QFETCH(QString, customerColumn);
        QFETCH(QString, boxName);
        QFETCH(QString, label);
        QFETCH(QString, orderColumn);
        const QString longText = QStringLiteral("BLOCO 3 APTO 402 PORTAO AZUL DA ESQUINA");   // 39 characters
        db().exec(QStringLiteral("UPDATE cliente SET %1 = :t WHERE telefone = 35210101").arg(customerColumn), {{"t", longText}});
        QVERIFY(start());
        call(kMaria);
        QCOMPARE(w->focusWidget(), w->edtSolicitante);
        Gui::press(w.get(), Qt::Key_Return);   // requester: the customer's name
        Gui::press(w.get(), Qt::Key_Return);   // pick-up left empty: the customer's address
        auto* target = qobject_cast<QLineEdit*>(box(boxName));
        QCOMPARE(target->text(), longText);
        w->edtValorDia->setText(QStringLiteral("7"));

        const qint64 before = orders();
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnRegistraPD, Qt::LeftButton);
        QCOMPARE(f->msgs.count(), 2);
        QVERIFY(f->msgs.at(1).kind == Msg::Kind::Error);
        const int length = target == w->edtComplementoPD ? 30 : 20;
        QCOMPARE(f->msgs.at(1).text, QStringLiteral("O texto de %1 tem 39 caracteres e o campo aceita no máximo %2").arg(label).arg(length));
        QCOMPARE(orders(), before);
        QVERIFY(w->pnPedido->isVisible());
        QCOMPARE(target->text(), longText);

        // The operator takes characters off the end until it fits; the box takes no more then.
        target->setFocus();
        target->end(false);
        for (int i = 0; i < 39 - length; ++i) Gui::press(w.get(), Qt::Key_Backspace);
        Gui::keyClicks(target, QStringLiteral("XYZ"));
        QCOMPARE(target->text(), longText.left(length));
        f->msgs.clear();
        f->msgs.script(Answer::Yes);
        QTest::mouseClick(w->btnRegistraPD, Qt::LeftButton);
        QCOMPARE(f->msgs.texts().value(1), kSucesso);
        QCOMPARE(orders(), before + 1);
        QCOMPARE(lastOrder(orderColumn).toString(), longText.left(length));
    }
};

QTEST_MAIN(TestPrincipalLengths)
#include "tst_principal_lengths.moc"
