// What the host keeps for each widget that code holds a handle to.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <map>
#include <optional>

#include "Host/Scene/Node.h"

class QQmlComponent;

namespace meja {

class FlipTransform;
class SignalRelay;

struct NodeState {
  // Sets a property and remembers what the prefab gave it.
  void Write(const char* property, const QVariant& value);
  // Moves the centre, without showing the widget.
  void Place(Vec2 position);
  // Back to what the prefab made, without handlers or tweens.
  void Reset();

  QQuickItem* item = nullptr;  // Null once the widget is destroyed.
  QPointer<QQmlComponent> origin;
  std::string prefab;
  std::optional<Vec2> placed;  // The centre, once code has placed it.
  Vec2 authoredPlace;          // Where it stood until then.
  FlipTransform* flip = nullptr;
  Vec2 flipDegrees;
  std::map<std::string, QVariant, std::less<>> authored;
  std::map<std::string, SignalRelay*, std::less<>> relays;
  std::vector<std::weak_ptr<TweenState>> tweens;
  std::map<std::string, Tween> clips;
  Tween timer;
  Callback<Node, int> fillRow;
  Scope download;
};

// Passes one QML signal on to a callback.
class SignalRelay : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  Q_SLOT void Fire() { handler(); }

  Callback<> handler;
};

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant ToVariant(const Json& value);

}  // namespace meja
