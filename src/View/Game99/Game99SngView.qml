// The QiuQiu table of a sit-and-go, told from the ring game's by its cloth.
import QtQuick

Game99View {
    cloth: "#2a6fc0"
}
