// The harness's hands and eyes on the real window.
#pragma once

#include <QAnimationDriver>
#include <QEvent>
#include <QPointer>
#include <QVariantAnimation>
#include <string>
#include <vector>

#include "Host/Scene/Node.h"

class QQuickItem;

namespace meja {

// Makes QML animations follow the game's time.
class GameTimeDriver final : public QAnimationDriver {
 public:
  GameTimeDriver();
  ~GameTimeDriver() override;
  qint64 elapsed() const override;

 private:
  double start_;
  // While only pauses run, Qt would time them by the real clock.
  QVariantAnimation endless_;
};

namespace window {

void Show();
// Lets Qt lay out and draw what has changed, as it does between two frames of a real run.
void Settle();
void Mouse(QEvent::Type type, Vec2 world);
void TypeText(std::string_view text);
// The keyboard's enter key, which submits the field that has the focus.
void PressEnter();
// A key of the keyboard, such as Qt::Key_5 or Qt::Key_Backspace, pressed and let go.
void PressKey(int key);
// Whether the one widget is drawn over the other, where they overlap.
bool IsDrawnOver(Node upper, Node lower);
// Every item that is shown, the frontmost view's first.
std::vector<QQuickItem*> ShownItems();
// The texts of the shown labels that do not fit their boxes.
std::vector<std::string> ClippedTexts();
// The shown labels that read in English where the language of the run has its own text.
std::vector<std::string> UntranslatedTexts();
// The shown pictures that fell back to the neutral one, as for an icon that the server names and
// the atlas lacks: where each stands.
std::vector<std::string> FallbackPictures();
// The bytes of the painted pictures that a widget still holds.
std::size_t HeldPictureBytes();
// The same, with the pictures that the cache keeps for a while after the last widget let go.
std::size_t KeptPictureBytes();
// What a settled table does to the cache.
void DropUnusedScenery();
// An object that only the script engine held, and no longer holds: the engine's garbage.
QPointer<QObject> MakeScriptGarbage();
// Writes what is shown, with the night behind it where a test has opened no screen below.
bool SavePicture(const QString& file);

}  // namespace window
}  // namespace meja
