/*
 * Drives the game's window for a test and reads back what it shows. Input functions build Qt
 * events and hand them straight to the window or its focused item, while the animation driver
 * replaces Qt's clock with the game's, so that nothing here waits for real time. The reading
 * functions walk the visible items through ShownItems and look at QML properties by name, so they
 * see the tree as it stands: after a change, Settle comes first. All of them share the one window
 * of the Stage module.
 */
#include "Support/Window.h"

#include <fmt/core.h>
#include <QGuiApplication>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

#include "Host/Runtime/Json.h"
#include "Host/Runtime/Scheduler.h"
#include "Host/Scene/Art/PictureCache.h"
#include "Host/Scene/Assets.h"
#include "Host/Scene/Internal/NodeState.h"
#include "Host/Scene/Internal/Stage.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/ResourceManager.h"

namespace meja {

// The driver is installed before the endless animation starts, so that this animation already runs
// on the game's clock. Delivering the posted events at the end lets what the start has queued take
// effect before the constructor returns.
GameTimeDriver::GameTimeDriver() : start_(GameTime()) {
  install();
  endless_.setStartValue(0);
  endless_.setEndValue(1);
  // A loop count of -1 repeats until stop, so an animation that is no pause runs for as long as
  // the driver lives.
  endless_.setLoopCount(-1);
  endless_.start();
  QCoreApplication::sendPostedEvents();
}

// Undoes the constructor in reverse: the animation stops while its driver is still installed.
GameTimeDriver::~GameTimeDriver() {
  endless_.stop();
  uninstall();
}

// Milliseconds of game time since construction: 1.25 s later it gives 1250. Rounding keeps a
// difference that comes out as 15.9999999 from losing a whole millisecond.
qint64 GameTimeDriver::elapsed() const { return qRound64((GameTime() - start_) * 1000); }

namespace window {
namespace {

QQuickWindow& TheWindow() { return Module<Stage>().window(); }

// Depth first, a parent ahead of its children. A hidden item cuts off its whole branch.
void CollectShown(QQuickItem* item, std::vector<QQuickItem*>& shown) {
  if (!item->isVisible()) return;
  shown.push_back(item);
  for (QQuickItem* child : item->childItems()) CollectShown(child, shown);
}

}  // namespace

void Show() {
  TheWindow().show();
  TheWindow().requestActivate();
  QCoreApplication::processEvents();
}

// The posted events go first, so that the changes they carry are part of the frame. The update
// request is sent directly, so the window handles it before this returns and not when the platform
// gets to it.
void Settle() {
  QCoreApplication::sendPostedEvents();
  QEvent update(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&TheWindow(), &update);
}

// World points have their origin in the stage's middle and y pointing up; the root item counts
// from its top left corner with y down. So {0, 100} lands 100 units above the middle.
void Mouse(QEvent::Type type, Vec2 world) {
  const QPointF point =
      Module<Stage>().root()->mapToScene({kStageSize.x / 2 + world.x, kStageSize.y / 2 - world.y});
  // A move changes no button but holds the left one down, which makes it a drag; a release reports
  // none as still held.
  QMouseEvent event(type, point, point, TheWindow().mapToGlobal(point),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
  // Game time in milliseconds, so that Qt measures the gap between two clicks by the game's clock.
  // The added 1 keeps the stamp above zero at time 0.
  event.setTimestamp(1 + static_cast<quint64>(GameTime() * 1000));
  QCoreApplication::sendEvent(&TheWindow(), &event);
}

// Replaces what the focused field holds; a field must have the focus before. Each code point is
// committed as a whole, so an emoji that takes two UTF-16 units is not split, and characters
// without a key can be typed too.
void TypeText(std::string_view text) {
  QTest::keySequence(&TheWindow(), QKeySequence::SelectAll);
  QTest::keyClick(&TheWindow(), Qt::Key_Delete);
  for (const char32_t character : ToQt(text).toUcs4()) {
    QInputMethodEvent event;
    event.setCommitString(QString::fromUcs4(&character, 1));
    QCoreApplication::sendEvent(TheWindow().focusObject(), &event);
  }
}

void PressEnter() { QTest::keyClick(&TheWindow(), Qt::Key_Return); }

void PressKey(int key) { QTest::keyClick(&TheWindow(), static_cast<Qt::Key>(key)); }

bool IsDrawnOver(Node upper, Node lower) {
  // The two items under the nearest ancestor that holds both: siblings draw by depth, then in
  // the order of their creation.
  std::vector<QQuickItem*> above;
  for (QQuickItem* item = upper.state()->item; item; item = item->parentItem()) {
    above.push_back(item);
  }
  for (QQuickItem* below = lower.state()->item; below; below = below->parentItem()) {
    const QQuickItem* parent = below->parentItem();
    // Finds the upper item's own branch under this parent, to be compared with the lower item's
    // branch.
    const auto found = std::ranges::find_if(
        above, [&](const QQuickItem* item) { return item->parentItem() == parent; });
    if (found == above.end() || *found == below) continue;
    if ((*found)->z() != below->z()) return (*found)->z() > below->z();
    const QList<QQuickItem*> siblings = parent->childItems();
    return siblings.indexOf(*found) > siblings.indexOf(below);
  }
  return false;
}

std::vector<QQuickItem*> ShownItems() {
  std::vector<QQuickItem*> shown;
  for (int layer = static_cast<int>(Layer::Sheet); layer >= 0; --layer) {
    const auto views = Module<Stage>().layer(static_cast<Layer>(layer))->childItems();
    for (auto view = views.rbegin(); view != views.rend(); ++view) CollectShown(*view, shown);
  }
  return shown;
}

std::size_t HeldPictureBytes() { return Module<PictureCache>().HeldBytes(); }

std::size_t KeptPictureBytes() { return Module<PictureCache>().KeptBytes(); }

void DropUnusedScenery() { Module<PictureCache>().DropUnusedScenery(); }

// The new object has no parent, so wrapping it hands its ownership to the engine. The wrapper is
// dropped at once, and the returned pointer turns null when the collector deletes the object.
QPointer<QObject> MakeScriptGarbage() {
  const QPointer<QObject> garbage = new QObject;
  Module<Stage>().engine().newQObject(garbage);
  return garbage;
}

std::vector<std::string> ClippedTexts() {
  std::vector<std::string> clipped;
  for (const QQuickItem* item : ShownItems()) {
    // Only a label has this property; for other items the value is invalid and they are passed
    // over, as are labels that are allowed to elide.
    const QVariant mayElide = item->property("mayElide");
    if (mayElide.isValid() && !mayElide.toBool() && item->property("truncated").toBool()) {
      clipped.push_back(StripMarkup(item->property("caption").toString().toStdString()));
    }
  }
  return clipped;
}

// The name that `Node::SetSpriteOr` falls back to.
std::vector<std::string> FallbackPictures() {
  std::vector<std::string> fallen;
  for (const QQuickItem* item : ShownItems()) {
    if (item->property("sprite").toString() != QLatin1String("unknown")) continue;
    // The item's middle in scene coordinates, counted from the window's top left, unlike the world
    // points that Mouse takes.
    const QPointF at = item->mapToScene({item->width() / 2, item->height() / 2});
    fallen.push_back(
        fmt::format("{} at {:.0f}, {:.0f}", item->objectName().toStdString(), at.x(), at.y()));
  }
  return fallen;
}

std::vector<std::string> UntranslatedTexts() {
  const std::string& language = resMgr().language();
  if (language == "en") return {};
  // The English of every text that reads otherwise in this language. A text with a placeholder is
  // passed over, since it is shown filled in.
  static std::map<std::string, std::map<std::string, std::string>> byLanguage;
  // Filled on the first call for a language and kept for the rest of the process, so the assets
  // are not parsed at each check.
  auto& english = byLanguage[language];
  if (english.empty()) {
    for (const std::string& path : ListAssets("text")) {
      const Json file = Json::Parse(ReadAsset(path));
      for (const auto& [key, entry] : file.Members()) {
        const std::string original = StripMarkup(entry["en"].Text(key));
        if (original.find('{') != std::string::npos) continue;
        if (StripMarkup(entry[language].Text()) != original) english.emplace(original, key);
      }
    }
  }
  // Texts that read so in every language: the mark of a hall's area whose hand hit the pool, and
  // the state of a friend in the bank's list.
  static const std::set<std::string> kEnglishEverywhere = {"BIG WIN", "Online", "Offline"};
  std::vector<std::string> untranslated;
  for (const QQuickItem* item : ShownItems()) {
    if (!item->inherits("QQuickText")) continue;
    const std::string caption = StripMarkup(item->property("caption").toString().toStdString());
    // Compares the whole caption, so a label that only contains an English word among others is
    // not reported.
    if (english.contains(caption) && !kEnglishEverywhere.contains(caption)) {
      untranslated.push_back(caption);
    }
  }
  return untranslated;
}

bool SavePicture(const QString& file) {
  Stage& stage = Module<Stage>();
  const Node night = stage.Instantiate(stage.Prefab("Backdrop"), stage.root());
  // Owns the backdrop, which is deleted once the picture is written, so later checks do not find
  // it. The result is false when the file cannot be saved.
  const std::unique_ptr<QQuickItem> item(night.state()->item);
  item->setZ(-1);
  Settle();
  return TheWindow().grabWindow().save(file);
}

}  // namespace window
}  // namespace meja
