// The tree and the looks of a widget.
#include "Host/Scene/Node.h"

#include <fmt/core.h>

#include <QJSValue>
#include <QJsonDocument>

#include "Host/Io/Files.h"
#include "Host/Runtime/Log.h"
#include "Host/Scene/Art/Layers.h"
#include "Host/Scene/Atlas.h"
#include "Host/Scene/Internal/Pictures.h"
#include "Host/Scene/Internal/Stage.h"

namespace meja {
namespace {

// Breadth first, trying each match in turn for the rest of the path.
QQuickItem* FindBelow(QQuickItem* root, std::string_view path) {
  const std::size_t slash = path.find('/');
  const QString name = ToQt(path.substr(0, slash));
  QList<QQuickItem*> waiting = root->childItems();
  // The list grows while it is walked, and appending may move its storage, hence the index. A
  // match whose subtree lacks the rest of the path has its children queued too, so a deeper widget
  // of the same name gets its turn.
  for (qsizetype i = 0; i < waiting.size(); ++i) {
    QQuickItem* item = waiting[i];
    // Skips all that lies below the doomed item as well.
    if (IsDoomed(item)) continue;
    if (item->objectName() == name) {
      if (slash == path.npos) return item;
      if (QQuickItem* found = FindBelow(item, path.substr(slash + 1))) return found;
    }
    waiting += item->childItems();
  }
  return nullptr;
}

// Each branch ends at its first name: what lies below a named widget is not listed.
void CollectNamed(QQuickItem* parent, std::vector<Node>& named) {
  for (QQuickItem* item : parent->childItems()) {
    if (IsDoomed(item)) continue;
    if (item->objectName().isEmpty()) {
      CollectNamed(item, named);
    } else {
      named.push_back(Module<Stage>().NodeOf(item));
    }
  }
}

}  // namespace

Node::operator bool() const { return state_ && state_->item; }

Node Node::Child(std::string_view path) const {
  const Node child = Find(path);
  // An empty parent stays silent, so a chain of Child calls reports only the first widget that is
  // missing.
  if (*this && !child) LogFault(fmt::format("\"{}\" has no widget \"{}\"", Name(), path));
  return child;
}

Node Node::Find(std::string_view path) const {
  return *this ? Module<Stage>().NodeOf(FindBelow(state_->item, path)) : Node();
}

std::vector<Node> Node::Children() const {
  std::vector<Node> children;
  if (*this) CollectNamed(state_->item, children);
  return children;
}

Node Node::Parent() const {
  return *this ? Module<Stage>().NodeOf(state_->item->parentItem()) : Node();
}

std::string Node::Name() const { return *this ? state_->item->objectName().toStdString() : ""; }

void Node::SetName(std::string_view name) const { Set("objectName", name); }

void Node::SetParent(Node parent) const {
  if (!*this || !parent) return;
  // Read first, because both the parent and the local position change below.
  const Vec2 world = Position();
  state_->Place(LocalPosition());  // Its anchors would not hold under another parent.
  // The QObject parent decides who deletes the item and the parent item where it is drawn, so both
  // must change.
  state_->item->setParent(parent.state_->item);
  state_->item->setParentItem(parent.state_->item);
  // Place, unlike SetLocalPosition, leaves a hidden widget hidden.
  state_->Place(parent.ToLocal(world));
}

Node Node::Copy() const {
  if (!*this) return {};
  if (!state_->origin) LogFault(fmt::format("\"{}\" was made from no prefab or template", Name()));
  const Node copy = Module<Stage>().Instantiate(state_->origin, state_->item->parentItem());
  copy.SetName(Name());
  // Only a position that code has set is carried over; otherwise the prefab or its layout decides.
  // This also shows the copy. Apart from the name, nothing else is taken from the original, such
  // as its label or handlers.
  if (state_->placed) copy.SetLocalPosition(*state_->placed);
  return copy;
}

void Node::Destroy() const {
  if (*this) Module<Stage>().Destroy(state_->item);
}

void Node::SetActive(bool active) const {
  if (*this) state_->Write("visible", active);
}

bool Node::IsActive() const { return *this && IsSwitchedOn(state_->item); }
// Qt's isVisible takes the ancestors into account, so it could not serve for IsActive.
bool Node::IsShown() const { return *this && state_->item->isVisible(); }

void Node::SetLabel(std::string_view markup) const { Set("caption", markup); }
std::string Node::Label() const { return Get("caption").Text(); }
Vec2 Node::LabelSize() const {
  return {Get("contentWidth").Number(), Get("contentHeight").Number()};
}

void Node::SetSprite(std::string_view name) const { Set("sprite", name); }

bool Node::TrySetSprite(std::string_view name) const {
  // The name is looked up in the widget's own atlas before anything is written, so a miss leaves
  // the present sprite in place.
  if (!*this || Module<Atlases>().Find(Get("atlas").Text(), name).IsAbsent()) return false;
  SetSprite(name);
  return true;
}

void Node::SetSpriteOr(std::string_view name, std::string_view fallback) const {
  if (!TrySetSprite(name)) SetSprite(fallback);
}

std::string Node::Sprite() const { return Get("sprite").Text(); }

void Node::SetUserPhoto(int sex, const std::string& address) const {
  Set("sex", sex);
  LoadPicture(address);
}

// On an empty node `ended` is not called at all. Otherwise the old picture goes at once, and an
// empty URL from the fetch is reported as false. The widget may be gone by then, but `ended` is
// still called.
void Node::LoadPicture(const std::string& address, Callback<bool> ended) const {
  if (!*this) return;
  state_->download.Clear();
  state_->Write("source", QUrl());
  Module<Pictures>().Fetch(state_->download, address,
                           [state = state_.get(), ended](const QUrl& picture) {
                             if (state->item) state->Write("source", picture);
                             ended(!picture.isEmpty());
                           });
}

bool Node::ShowFile(const std::string& path) const {
  if (!*this) return false;
  state_->download.Clear();
  // An unreadable file becomes empty bytes and takes the same path as bytes that are no picture.
  // Decoding serves only as the test; the URL carries the original bytes.
  const QByteArray bytes = QByteArray::fromStdString(LoadFile(path).value_or(""));
  const bool isPicture = !DecodePhoto(bytes).isNull();
  state_->Write("source", isPicture ? QUrl("data:image/any;base64," + bytes.toBase64()) : QUrl());
  return isPicture;
}

void ForgetPicture(const std::string& address) { Module<Pictures>().Forget(address); }

void Node::SetColor(Color color) const {
  if (!*this) return;
  // QColor takes channels from 0 to 1, so 1.2 becomes 1 and -0.1 becomes 0.
  const auto channel = [](double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); };
  // QObject::property gives an invalid value for a name that the item lacks, so `color` is written
  // where there is no `tint`.
  state_->Write(
      state_->item->property("tint").isValid() ? "tint" : "color",
      QColor::fromRgbF(channel(color.r), channel(color.g), channel(color.b), channel(color.a)));
}

void Node::SetAlpha(double alpha) const { Set("opacity", alpha); }
double Node::Alpha() const { return *this ? state_->item->opacity() : 0; }
void Node::SetDepth(int depth) const { Set("z", depth); }

void Node::SetButton(bool enabled) const { Set("enabled", enabled); }
bool Node::IsEnabled() const { return *this && state_->item->isEnabled(); }

// NaN, such as a ratio of 0 to 0, fails the comparison and becomes 0; 1.5 becomes 1.
void Node::SetValue(double value) const { Set("value", value > 0 ? std::min(value, 1.0) : 0); }
double Node::Value() const { return Get("value").Number(); }

void Node::SetInput(std::string_view text) const { Set("text", text); }
std::string Node::Input() const { return Get("text").Text(); }

void Node::Set(const char* property, const Json& value) const {
  if (*this) state_->Write(property, ToVariant(value));
}

Json Node::Get(const char* property) const {
  if (!*this) return {};
  QVariant value = state_->item->property(property);
  // A QML `var` may arrive wrapped in a QJSValue, which would otherwise fall through to the text
  // case.
  if (value.metaType() == QMetaType::fromType<QJSValue>())
    value = value.value<QJSValue>().toVariant();
  switch (value.typeId()) {
    case QMetaType::UnknownType:
      LogFault(fmt::format("\"{}\" has no property {}", Name(), property));
      return {};
    case QMetaType::Bool:
      return value.toBool();
    case QMetaType::Int:
      return value.toInt();
    case QMetaType::Double:
      return value.toDouble();
    case QMetaType::QVariantList:
    case QMetaType::QVariantMap:
      return Json::Parse(QJsonDocument::fromVariant(value).toJson().toStdString());
    default:
      // Other types, such as a URL or a colour, come back as text.
      return value.toString().toStdString();
  }
}

}  // namespace meja
