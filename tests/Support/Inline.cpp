/*
 * Wraps the QML in a FullView and instantiates it on the dialog layer.
 */
#include "Support/Inline.h"

#include "Host/Scene/Internal/Stage.h"

namespace meja {

Node ShowInline(std::string_view children) {
  Stage& stage = Module<Stage>();
  // The engine is the component's parent and deletes it at its own end.
  auto* prefab = new QQmlComponent(&stage.engine(), &stage.engine());
  const std::string source = "import QtQuick\nimport Kit\nFullView {" + std::string(children) + "}";
  prefab->setData(QByteArray::fromStdString(source), QUrl("qrc:/Inline.qml"));
  return stage.Instantiate(prefab, stage.layer(Layer::Dialog));
}

}  // namespace meja
