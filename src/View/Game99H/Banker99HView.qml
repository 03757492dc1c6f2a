// The banker queue of the banker QiuQiu hall.
import QtQuick
import "../GameBase/BankerHall"

BankerQueue {}
