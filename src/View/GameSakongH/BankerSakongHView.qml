// The banker queue of the banker Samgong hall.
import QtQuick
import "../GameBase/BankerHall"

BankerQueue {}
