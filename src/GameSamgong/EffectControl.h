// The Samgong table's effects: the start of a game, the versus of the showdown, the player's own
// win banner, the special hand of the player's own and the bust of it.
#pragma once

#include <string>

#include "GameBase/TableControl.h"

namespace meja::samgong {

class EffectControl final : public TableControl {
 public:
  // The special hand's show, in seconds from its start.
  struct SpecialTimes {
    static constexpr double kRise = 0.3;         // Up from below the middle.
    static constexpr double kFrames = 0.2;       // The picture's frames run.
    static constexpr double kBackLight = 0.585;  // The light behind it shows.
    static constexpr double kShine = 0.895;      // The light and the label fade in.
    static constexpr double kFade = 1.395;       // The light fades out.
    static constexpr double kEnd = 2.595;        // All of it hides.
  };
  static constexpr double kRiseFrom = 154;
  static constexpr double kLightTurn = -80;

  // The layer holds "EffectStart", "EffectVS", "EffectWin" with its label "WinMoney",
  // "EffectSpecialCard" with "AnimSpecialCard", "BgLight", "SpecialCardLabel" and "EffectLight",
  // and "EffectCardExplode/CardExplodeEffect_0".
  EffectControl(TableCtrl& table, Node layer);

  void PlayStartEffect();
  void PlayVSEffect();
  // Only for a seated player whose result is above 0.
  void PlaySelfWinEffect(int64_t ownResult);
  // The hand type's text. Nothing while one shows.
  void PlaySpecialCardEffect(const std::string& text);
  bool IsPlayingSpecial() const { return isPlaying_; }
  void PlayExplodeEffect();
  // Ends the special hand and puts every effect back at rest.
  void Reset();

 private:
  Task SpecialCardShow(std::string text);

  const Node start_;
  const Node versus_;
  const Node win_;
  const Node special_;
  const Node specialPicture_;
  const Node backLight_;
  const Node specialLabel_;
  const Node light_;
  const Node bust_;
  const Vec2 middle_;
  bool isPlaying_ = false;
  Scope specialTask_{scope()};
};

}  // namespace meja::samgong
