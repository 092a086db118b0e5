#pragma once
// "Teclas": every key of the atlas in one short window, opened by F1 on any screen.

#include "dialog.h"

#include <QKeyCombination>

class QLabel;
class QScrollArea;

namespace shell {

// The atlas's keys that work on every screen (besides the zoom keys).
inline constexpr QKeyCombination kKeyListKey{Qt::Key_F1};
inline constexpr QKeyCombination kSearchKey{Qt::ControlModifier, Qt::Key_F};
inline constexpr QKeyCombination kSaveKey{Qt::ControlModifier, Qt::Key_S};
inline constexpr QKeyCombination kPrintKey{Qt::ControlModifier, Qt::Key_P};

class KeyList : public Dialog {
    Q_OBJECT
public:
    KeyList(Program& program, QWidget* over);
    QString text() const;  // what the window lists, as plain text

protected:
    void applyZoom() override;

private:
    QScrollArea* scroll_;
    QLabel* list_;
};

}  // namespace shell
