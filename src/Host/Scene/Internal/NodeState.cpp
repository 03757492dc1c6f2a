/*
 * Keeps the value each property had before code first changed it, so that a used widget can go
 * back to its prefab's look. Write fills that record, Reset replays it, and ToVariant turns Json
 * into values that Qt can hold.
 */
#include "Host/Scene/Internal/NodeState.h"

#include <fmt/core.h>

#include "Host/Runtime/Log.h"
#include "Host/Scene/Internal/Stage.h"
#include "Host/Scene/Internal/TouchArea.h"

namespace meja {

void NodeState::Write(const char* property, const QVariant& value) {
  if (!authored.contains(std::string_view(property))) {
    if (item->metaObject()->indexOfProperty(property) < 0) {
      return LogFault(
          fmt::format("\"{}\" has no property {}", item->objectName().toStdString(), property));
    }
    // An item reads as invisible whenever an ancestor is.
    const bool isVisibility = std::string_view(property) == "visible";
    // Recorded at the first write only: a property authored as 3, then written 5 and 7, still goes
    // back to 3.
    authored.emplace(property, isVisibility ? IsSwitchedOn(item) : item->property(property));
  }
  item->setProperty(property, value);
}

void NodeState::Reset() {
  const Node node = Module<Stage>().NodeOf(item);
  // Tweens and clips stop first, or one still running could change a property after it was
  // restored.
  node.KillTweens();
  for (const auto& [clip, playing] : clips) node.StopAnimation(clip);
  if (placed) Place(authoredPlace);
  if (flip) node.SetFlip({});
  for (const auto& [property, value] : authored) item->setProperty(property.c_str(), value);
  for (const auto& [name, relay] : relays) relay->handler = {};
  if (TouchArea* touch = TouchArea::Of(item)) touch->DropHandlers();
  download.Clear();
}

QVariant ToVariant(const Json& value) {
  if (value.IsBool()) return value.Bool();
  if (value.IsNumber()) return value.Number();
  if (value.IsText()) return ToQt(value.Text());
  if (value.IsList()) {
    QVariantList list;
    for (const Json& item : value.Items()) list.append(ToVariant(item));
    return list;
  }
  // What is none of these kinds, such as null, becomes an invalid QVariant.
  if (!value.IsObject()) return {};
  QVariantMap map;
  for (const auto& [key, member] : value.Members()) map.insert(ToQt(key), ToVariant(member));
  return map;
}

}  // namespace meja
