/*
 * Builds a card with a title, a text and buttons over a dimmed backdrop, and reports the index of
 * the button that was pressed. Mouse and keyboard share one path: keyPressEvent() clicks a button,
 * and the button's handler hides the sheet and then calls the callback.
 */
#include "platform/host/desktop/alertSheet.hpp"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace quibra {
namespace {

constexpr int cardWidth = 380;
constexpr int cardPadding = 22;
// Labels that are longer than this together stand one below the other.
constexpr std::size_t longestButtonRow = 26;

constexpr auto look = R"(
    * { font-family: Roboto; font-size: 15px; }
    #sheet { background: rgba(0, 0, 0, 45%); }
    #card { background: white; border-radius: 14px; }
    #title { color: #212121; font-size: 19px; font-weight: bold; }
    #text { color: #555555; }
    QPushButton { color: #b82a80; background: #fbeaf4; border: 2px solid transparent;
                  border-radius: 9px; padding: 9px; font-weight: bold; outline: none; }
    QPushButton:hover { background: #f8dcec; }
    QPushButton:pressed { background: #f2c2de; }
    QPushButton:focus { border-color: #de43a1; }
)";

void addLabel(QBoxLayout& column, const char* name, const std::string& text) {
    // Without a label the column keeps no gap for the missing text.
    if (text.empty())
        return;
    auto* label = new QLabel(QString::fromStdString(text));
    label->setObjectName(name);
    // Characters such as "<" in a message are shown as they are, not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    column.addWidget(label);
}

} // namespace

AlertSheet::AlertSheet(QWidget& parent, const Alert& alert, std::function<void(int)> pressed)
    : QWidget(&parent), pressed_(std::move(pressed)) {
    setObjectName("sheet");
    setStyleSheet(look);
    // A subclass of QWidget paints the background of its style sheet only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::ClickFocus);

    auto* card = new QFrame;
    card->setObjectName("card");
    card->setMaximumWidth(cardWidth);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);
    column->setSpacing(10);
    addLabel(*column, "title", alert.title);
    addLabel(*column, "text", alert.text);
    column->addSpacing(8);
    column->addLayout(makeButtons(alert.buttons));

    auto* centred = new QGridLayout(this);
    centred->addWidget(card, 1, 1);
    // The card's column gets nearly all the stretch, so the card can widen up to cardWidth, while
    // the empty rows and columns around it keep it centred.
    centred->setColumnStretch(1, 1000);
    for (const int margin : {0, 2}) {
        centred->setRowStretch(margin, 1);
        centred->setColumnStretch(margin, 1);
    }
}

QLayout* AlertSheet::makeButtons(const std::vector<std::string>& labels) {
    std::size_t letters = 0;
    for (const std::string& label : labels)
        letters += label.size();
    // "OK" and "Cancel" make 8 and stand side by side; three buttons are stacked however short
    // they are. The sizes are in bytes, so an accented letter counts more than once.
    const bool inRow = labels.size() <= 2 && letters <= longestButtonRow;
    auto* layout = new QBoxLayout(inRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    layout->setSpacing(8);
    for (const std::string& label : labels) {
        // A single "&" would mark a shortcut.
        auto* button = new QPushButton(QString::fromStdString(label).replace("&", "&&"));
        // The index is read before the button is added, so it is the label's position, from 0. The
        // callback is taken out of pressed_ before it runs, so another click during the call finds
        // none.
        connect(button, &QPushButton::clicked, this, [this, index = int(buttons_.size())] {
            hide();
            if (pressed_)
                std::exchange(pressed_, nullptr)(index);
        });
        layout->addWidget(button);
        buttons_.push_back(button);
    }
    return layout;
}

// Where there is a choice, no key makes it before the user has tabbed to a button.
void AlertSheet::keyPressEvent(QKeyEvent* event) {
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A key still held down from before the sheet appeared must not press anything.
    if (event->isAutoRepeat())
        return;
    // With one button there is nothing to choose, so Escape presses it too; with several, Escape
    // does nothing.
    if (buttons_.size() == 1 && (isReturn || event->key() == Qt::Key_Escape))
        buttons_.front()->click();
    else if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && isReturn)
        focused->click();
}

} // namespace quibra
