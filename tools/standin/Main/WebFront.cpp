/*
 * Answers the client's web requests. A POST to the endpoint has its form read, as multipart or
 * URL-encoded, then opened by the gateway into an envelope and a cipher; the server handles the
 * envelope and the reply is sealed with that same cipher. A GET is looked up among the server's
 * pages and gives 404 when there is none. The handlers keep references to the server and the
 * gateway, so both must outlive the HTTP server's use of them.
 */
#include "standin/Main/WebFront.h"

#include <fmt/format.h>

#include <QUrlQuery>

#include "standin/Core/Server.h"

namespace meja::standin {
namespace {

using Status = QHttpServerResponse::StatusCode;

// Gives an empty string when `before` is missing, but the whole rest of the text when only `after`
// is.
std::string Between(std::string_view text, std::string_view before, std::string_view after) {
  const std::size_t start = text.find(before);
  if (start == text.npos) return "";
  text.remove_prefix(start + before.size());
  return std::string(text.substr(0, text.find(after)));
}

void AddFormPiece(WebForm& form, std::string_view piece) {
  constexpr std::string_view kBlankLine = "\r\n\r\n";
  const std::size_t headEnd = piece.find(kBlankLine);
  if (headEnd == piece.npos) return;
  const std::string_view head = piece.substr(0, headEnd);
  const std::string content(piece.substr(headEnd + kBlankLine.size()));
  // The leading space matters: without it, the search would also match the end of `filename="`.
  const std::string name = Between(head, " name=\"", "\"");
  const std::string fileName = Between(head, " filename=\"", "\"");
  if (fileName.empty()) {
    form.fields.push_back({name, content});
  } else {
    form.file = {name, fileName, Between(head, "Content-Type: ", "\r\n"), content};
  }
}

// The body's first line is its boundary.
WebForm ReadMultipart(std::string_view body) {
  WebForm form;
  // For a body that starts with "--B", this is CRLF and "--B". The first piece still carries its
  // own boundary line, which does no harm in its head, and the "--" after the last boundary is
  // left unread.
  const std::string boundary = "\r\n" + Between(body, "", "\r\n");
  for (std::size_t end; (end = body.find(boundary)) != body.npos;) {
    AddFormPiece(form, body.substr(0, end));
    body.remove_prefix(end + boundary.size());
  }
  return form;
}

WebForm ReadForm(const QHttpServerRequest& request) {
  QByteArray body = request.body();
  if (request.value("Content-Type").startsWith("multipart/")) {
    return ReadMultipart(body.toStdString());
  }
  WebForm form;
  // QUrlQuery leaves a plus as it is, so pluses become spaces here, before decoding; an encoded
  // %2B still comes out as a plus.
  const QUrlQuery fields(QString::fromUtf8(body.replace('+', ' ')));
  for (const auto& [name, value] : fields.queryItems(QUrl::FullyDecoded)) {
    form.fields.push_back({name.toStdString(), value.toStdString()});
  }
  return form;
}

QHttpServerResponse Respond(const Page& page) {
  return {QByteArray::fromStdString(page.contentType), QByteArray::fromStdString(page.body)};
}

QHttpServerResponse Call(Server& server, const Gateway& gateway, const WebForm& form) {
  const auto opened = gateway.Open(form);
  if (!opened) return Status::BadRequest;
  fmt::print("http {}\n", opened->envelope["method"].Text());
  const Reply reply = server.Call(opened->envelope, form.file);
  return Respond(
      {opened->cipher.Seal(AnswerText(reply, server.clock().UnixSeconds())), "text/plain"});
}

}  // namespace

void ServeWeb(QHttpServer& http, Server& server, const Gateway& gateway) {
  http.route("/api", QHttpServerRequest::Method::Post, [&](const QHttpServerRequest& request) {
    return Call(server, gateway, ReadForm(request));
  });
  http.route("/<arg>", QHttpServerRequest::Method::Get,
             [&](const QUrl&, const QHttpServerRequest& request) {
               const auto page = server.Get(request.url().toEncoded().toStdString());
               return page ? Respond(*page) : QHttpServerResponse(Status::NotFound);
             });
}

}  // namespace meja::standin
