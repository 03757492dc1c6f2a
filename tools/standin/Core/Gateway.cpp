/*
 * Opens the encrypted forms that clients send, and hands out the settings they need to write them.
 * Configure copies the public key, the vector and both byte maps into a client's settings. Open
 * then turns a form into its JSON envelope and the cipher that seals the answer, whose text comes
 * from AnswerText.
 */
#include "standin/Core/Gateway.h"

#include <fmt/format.h>

#include <QRandomGenerator>
#include <algorithm>
#include <numeric>
#include <utility>

#include "standin/Core/Server.h"

namespace meja::standin {
namespace {

// A permutation of the byte values 0 to 255: each occurs exactly once, so a mapping through it can
// be undone.
std::string ShuffledByteMap() {
  std::string map(256, '\0');
  std::iota(map.begin(), map.end(), 0);
  std::shuffle(map.begin(), map.end(), *QRandomGenerator::system());
  return map;
}

std::string FieldOf(const WebForm& form, std::string_view name) {
  const auto found = std::ranges::find(form.fields, name, &WebForm::Field::name);
  return found == form.fields.end() ? "" : found->value;
}

}  // namespace

// The maps are the client's, so this side uses the Peer of a cipher built from them. bodyCipher_
// has to stay declared after both maps, because members are initialised in the order of their
// declaration.
Gateway::Gateway(int rsaBits)
    : keys_(rsaBits),
      vector_(fmt::format("{:016x}", QRandomGenerator::system()->generate64())),
      clientSendMap_(ShuffledByteMap()),
      clientReceiveMap_(ShuffledByteMap()),
      bodyCipher_(BodyCipher(clientSendMap_, clientReceiveMap_).Peer()) {}

Gateway::Gateway(EnvelopeKeyPair keys, const AppConst& earlier)
    : keys_(std::move(keys)),
      vector_(earlier.envelopeIv),
      clientSendMap_(earlier.sendByteMap),
      clientReceiveMap_(earlier.recvByteMap),
      bodyCipher_(BodyCipher(clientSendMap_, clientReceiveMap_).Peer()) {}

void Gateway::Configure(AppConst& settings, const Server& server) const {
  settings.httpUrl = server.Url("/api");
  settings.publicKey = keys_.PublicKey();
  settings.envelopeIv = vector_;
  settings.sendByteMap = clientSendMap_;
  settings.recvByteMap = clientReceiveMap_;
  if (settings.packageId.empty()) settings.packageId = "standin";
}

std::optional<OpenedForm> Gateway::Open(const WebForm& form) const {
  // "sign" unwraps to the cipher that opens "data"; if either step fails there is no form. A
  // missing field reads as an empty text.
  const auto cipher = keys_.Unwrap(FieldOf(form, "sign"), vector_);
  const auto text = cipher ? cipher->Open(FieldOf(form, "data")) : std::nullopt;
  if (!text) return std::nullopt;
  return OpenedForm{Json::Parse(*text), *cipher};
}

std::string AnswerText(const Reply& reply, int64_t unixSeconds) {
  return Json{{"request_time", unixSeconds},
              {"response_time", unixSeconds},
              {"code", reply.code},
              {"msg", reply.message},
              {"data", reply.data}}
      .Dump();
}

}  // namespace meja::standin
