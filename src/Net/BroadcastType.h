// The kinds of news in Broadcast_Push, by its `msg_type`.
#pragma once

namespace meja::MsgType {

inline constexpr int UpdateMoney = 1;
inline constexpr int Broadcast = 2;
inline constexpr int SendHorn = 3;
inline constexpr int UpdateTask = 4;  // Of no use to this client.
inline constexpr int GetHorn = 5;
inline constexpr int GetNobleGift = 6;
inline constexpr int GetChest = 7;
inline constexpr int UpdateReddot = 8;
inline constexpr int UpdateVip = 9;
inline constexpr int GetTrimTool = 10;
inline constexpr int UpdateIndiana = 11;
inline constexpr int UpdateGameProgress = 12;  // Of no use to this client.
inline constexpr int GetPesta = 13;
inline constexpr int UpdateMatch = 14;  // Matches that light lanterns; not a tournament.
inline constexpr int UpgradeLevel = 15;
inline constexpr int UpdateSwitch = 16;

}  // namespace meja::MsgType
