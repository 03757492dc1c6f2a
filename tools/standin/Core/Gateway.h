// The stand-in's keys, and its side of the two ciphers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Host/Io/AppConst.h"
#include "Host/Io/BodyCipher.h"
#include "Host/Io/EnvelopeCipher.h"
#include "standin/Core/Web.h"

namespace meja::standin {

class Server;

struct OpenedForm {
  Json envelope;
  TextCipher cipher;  // Seals the answer.
};

class Gateway {
 public:
  // Draws new keys and byte maps.
  explicit Gateway(int rsaBits);
  // Serves the clients of an earlier start: its key pair, with the vector and byte maps of the
  // settings file that it wrote.
  Gateway(EnvelopeKeyPair keys, const AppConst& earlier);

  // For a later start with the same keys.
  std::string PrivateKey() const { return keys_.PrivateKey(); }

  // Fills in what a client needs to speak to this server.
  void Configure(AppConst& settings, const Server& server) const;

  std::optional<OpenedForm> Open(const WebForm& form) const;
  const BodyCipher& bodyCipher() const { return bodyCipher_; }

 private:
  EnvelopeKeyPair keys_;
  std::string vector_;
  std::string clientSendMap_;
  std::string clientReceiveMap_;
  BodyCipher bodyCipher_;
};

// The JSON text of an answer, before it is sealed.
std::string AnswerText(const Reply& reply, int64_t unixSeconds);

}  // namespace meja::standin
