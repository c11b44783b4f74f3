// The widget that shows the stage, scaled to its size, and hands the user's fingers and keys to the
// app.
#pragma once

#include "platform/host/desktop/pointerInput.hpp"
#include "platform/runtime.hpp"

#include <QWidget>

namespace quibra {

class InputMethodClient;

class StageView : public QWidget {
public:
    StageView(QWidget* parent, Runtime& runtime);

    // After a frame: draws the stage, if it has changed.
    void present();
    void cancelGestures() { pointers_.cancel(); }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Viewport viewport() const;
    InputMethodClient* editor() const;
    void followEditor();

    Runtime& runtime_;
    PointerInput pointers_;
    Bitmap picture_;
    double pictureDensity_ = 0;
    std::optional<Box> caret_; // as the input method last heard of it
};

} // namespace quibra
