// An alert as a tablet shows it: a card over the dimmed app. It lies inside the window, so the app
// is neither suspended nor blocked while it shows.
#pragma once

#include "platform/host/host.hpp"

#include <QWidget>

class QPushButton;

namespace quibra {

class AlertSheet : public QWidget {
public:
    // `pressed` is called at most once, after the sheet has hidden itself.
    AlertSheet(QWidget& parent, const Alert& alert, std::function<void(int)> pressed);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* makeButtons(const std::vector<std::string>& labels);

    std::function<void(int)> pressed_;
    std::vector<QPushButton*> buttons_;
};

} // namespace quibra
