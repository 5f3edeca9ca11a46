/*
 * Gives the screens helpers over Qt widgets, several of which set a box up once and leave a signal
 * connection or an event filter behind to keep the rule. The column limit is stored as a dynamic
 * property on the line edit, apart from its maxLength, so a box can be widened for a long text
 * while checkColumnLengths still measures against the column. A box that limitToColumn never saw
 * has no such property and passes the check.
 */
#include "core/formutils.h"

#include "platform/dbcontrols.h"
#include "platform/exceptions.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>

namespace FormUtils {

void setTextColor(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

namespace {

// The text a key event carries, as the box will insert it.
struct KeyText : QKeyEvent {
    // QKeyEvent keeps m_text protected. Naming it through a derived struct yields a plain QString
    // QKeyEvent::* pointer, which can then be applied to an event that is not a KeyText.
    static QString QKeyEvent::*member() { return &KeyText::m_text; }
};

QString converted(const QString& text, bool upper) { return upper ? text.toUpper() : text.toLower(); }

// Converts the text of every key typed into the box before the box sees it: the box then
// changes once, with the converted text (and every change handler runs once per key).
class LetterCaseFilter : public QObject {
public:
    LetterCaseFilter(QLineEdit* edit, bool upper) : QObject(edit), m_upper(upper) { edit->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = converted(key->text(), m_upper);
            // The event itself is changed and then passed on by the base class, which answers
            // false, so the box receives the same key with other text. The key code and modifiers
            // stay as they were.
            if (text != key->text()) key->*KeyText::member() = text;
        }
        return QObject::eventFilter(watched, event);
    }
private:
    bool m_upper;
};

void letterCase(QLineEdit* edit, bool upper) {
    new LetterCaseFilter(edit, upper);
    // What comes in by other ways (a paste, a drop) is converted once it is in.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, upper](const QString& text) {
        const QString done = converted(text, upper);
        if (done == text) return;
        // setText puts the cursor at the end, so its place is kept and set again. setText emits
        // textChanged but not textEdited, so this handler does not call itself.
        const int cursor = edit->cursorPosition();
        edit->setText(done);
        edit->setCursorPosition(cursor);
    });
}

} // namespace

void upperCase(QLineEdit* edit) { letterCase(edit, true); }
void lowerCase(QLineEdit* edit) { letterCase(edit, false); }

namespace {
const char* const kColumnLength = "columnLength";

const QLineEdit* textBox(const QWidget* box) {
    if (const auto* combo = qobject_cast<const QComboBox*>(box)) return combo->lineEdit();
    return qobject_cast<const QLineEdit*>(box);
}
} // namespace

void limitToColumn(QLineEdit* box, int length) {
    box->setProperty(kColumnLength, length);
    box->setMaxLength(length);
    // A longer text shown whole lifts the limit; once the text fits again, the limit is back.
    QObject::connect(box, &QLineEdit::textChanged, box, [box, length](const QString& text) {
        // With a limit of 10, a text of 14 set whole raises maxLength to 14, and deleting down to
        // 10 characters sets it back to 10. The size test is needed because setMaxLength cuts a
        // text that is too long.
        if (box->maxLength() > length && text.size() <= length) box->setMaxLength(length);
    });
}

void limitToColumn(QComboBox* box, int length) {
    QLineEdit* edit = box->lineEdit();
    // Only an editable combo box has a line edit; for another one nothing is limited, and
    // checkColumnLengths skips it too.
    if (!edit) return;
    edit->setProperty(kColumnLength, length);
    // The list may hold a longer item: choosing it shows it whole.
    auto fit = [box, edit, length] {
        int longest = length;
        for (int i = 0; i < box->count(); ++i) longest = std::max(longest, int(box->itemText(i).size()));
        // For a column of 20 and a longest item of 26 the limit becomes 26, while the property
        // stays 20 for checkColumnLengths. The current text counts as well, since a lower
        // maxLength would cut it.
        edit->setMaxLength(std::max(longest, int(edit->text().size())));
    };
    // These connections belong to the model the box has now, so a model of the box's own choosing
    // must be set before this call.
    QObject::connect(box->model(), &QAbstractItemModel::rowsInserted, box, fit);
    QObject::connect(box->model(), &QAbstractItemModel::rowsRemoved, box, fit);
    QObject::connect(box->model(), &QAbstractItemModel::modelReset, box, fit);
    fit();
}

void setWholeText(QLineEdit* box, const QString& text) {
    // The limit is raised first because setText cuts the text to maxLength.
    if (text.size() > box->maxLength()) box->setMaxLength(int(text.size()));
    box->setText(text);
}

void checkColumnLengths(const QList<QPair<const QWidget*, QString>>& boxes) {
    for (const auto& [box, label] : boxes) {
        const QLineEdit* edit = textBox(box);
        if (!edit) continue;
        // A property that was never set reads as 0, which means no limit.
        const int length = edit->property(kColumnLength).toInt();
        if (length > 0 && edit->text().size() > length)
            throw Exception(QStringLiteral("O texto de %1 tem %2 caracteres e o campo aceita no máximo %3")
                                .arg(label).arg(edit->text().size()).arg(length));
    }
}

QString itemEscolhido(const QComboBox* combo) {
    // The answer has the list's spelling, not the typed one: "centro" gives "Centro" when that is
    // the item.
    const int i = combo->findText(combo->currentText(), Qt::MatchFixedString);
    return i >= 0 ? combo->itemText(i) : QString();
}

TDBEdit* dbEdit(QWidget* parent, TClientDataSet* ds, const char* name, const char* field) {
    auto* e = new TDBEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setDataSet(ds);
    e->setDataField(QLatin1String(field));
    return e;
}

void centreOnScreen(QWidget* window) {
    if (const QScreen* s = QGuiApplication::primaryScreen())
        window->move(s->availableGeometry().center() - window->rect().center());
}

// The event must be a focus-in or focus-out event, since it is cast without a check.
bool focusMovedInside(const QEvent* event) {
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

KeyUpFilter::KeyUpFilter(QWidget* window, std::function<void(const QKeyEvent*)> handler)
    : QObject(window), m_window(window), m_handler(std::move(handler)) {
    qApp->installEventFilter(this);
}

KeyUpFilter::~KeyUpFilter() {
    qApp->removeEventFilter(this);
}

bool KeyUpFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType() && m_window->isVisible()) {
        auto* w = static_cast<QWidget*>(watched);
        QWidget* target = m_window->focusWidget() ? m_window->focusWidget() : m_window;
        // A release that a control ignores is sent on to its parents and passes this filter at
        // each stop; comparing with the focused control lets only the first stop count.
        if (w == target && w->window() == m_window) m_handler(static_cast<QKeyEvent*>(event));
    }
    // The handler only observes: the release goes on to its control.
    return false;
}

} // namespace FormUtils
