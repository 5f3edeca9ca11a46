#pragma once
// Small widget helpers the screens share: the platform's colours, text colours and capitals in a
// box, the column lengths of boxes, drop-down boxes whose text names an item, data-aware controls
// bound to their fields, the key-up notice and focus moves that count.
#include <QColor>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <functional>

class QComboBox;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;
class TClientDataSet;
class TDBEdit;

// The platform's colours, as $BBGGRR values turned around.
inline const QColor clMaroon(0x80, 0x00, 0x00);

namespace FormUtils {

// The colour of the text a control shows (its text and its window text).
void setTextColor(QWidget* w, const QColor& colour);

// The box turns typed letters into capitals (lowerCase: into small letters). A typed key reaches
// the box already converted, so the box changes once per key, as the text then stands; a pasted
// text is converted after it is pasted, keeping the cursor where it was.
void upperCase(QLineEdit* edit);
void lowerCase(QLineEdit* edit);

// The box takes at most length typed characters: the length of the column it fills. A longer
// text the program puts in (setWholeText, or a longer item of a combo box's list) is shown whole,
// never cut; checkColumnLengths then refuses it, naming the box.
void limitToColumn(QLineEdit* box, int length);
void limitToColumn(QComboBox* box, int length);

// Puts text into a box without cutting it to the box's limit.
void setWholeText(QLineEdit* box, const QString& text);

// Raises Exception for the first box (edit or combo box) whose text is longer than the column it
// was limited to, with the box's label, the text's length and the column's.
void checkColumnLengths(const QList<QPair<const QWidget*, QString>>& boxes);

// The text of the item chosen in a combo box's list: the item the box's text names (ignoring
// case); empty when the text names none.
QString itemEscolhido(const QComboBox* combo);

// A data-aware control of a form (TDBEdit, TDBText, TDBMemo) shows field of ds.
template <class Control>
void bindField(Control* control, TClientDataSet* ds, const char* field) {
    control->setDataSet(ds);
    control->setDataField(QLatin1String(field));
}

// A data-aware box named name showing field of ds.
TDBEdit* dbEdit(QWidget* parent, TClientDataSet* ds, const char* name, const char* field);

// Centres the window on the primary screen.
void centreOnScreen(QWidget* window);

// An exit or entry of a control that counts: the focus moved inside the window, not to another
// window or to the control's own drop-down list.
bool focusMovedInside(const QEvent* event);

// Sees every key released while the screen is up, once per key: at the control the key went to
// (the screen itself when nothing has the focus). Installed on the application; a child of the
// window, removed with it.
class KeyUpFilter : public QObject {
public:
    KeyUpFilter(QWidget* window, std::function<void(const QKeyEvent*)> handler);
    ~KeyUpFilter() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<void(const QKeyEvent*)> m_handler;
};

} // namespace FormUtils
