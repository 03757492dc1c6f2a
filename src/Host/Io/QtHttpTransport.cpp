/*
 * Sends forms and fetches addresses through QNetworkAccessManager. Post and Get refuse what
 * IsWebAddress rejects and pass each reply to Watch, which applies the time-out and the size limit
 * and reports the outcome. Both limits work by aborting the reply, which makes it finish with an
 * error, so the one `finished` handler reports success and failure alike. Nothing here blocks: the
 * results arrive through the event loop.
 */
#include "Host/Io/QtHttpTransport.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "Host/Io/WebAddress.h"

namespace meja {
namespace {

// Picture addresses come from other players, so an answer may be endless.
constexpr qint64 kMaxAnswerBytes = 16 << 20;

// Percent-encoding keeps separators, quotes and line breaks in a text from being read as syntax:
// "a b&c" becomes "a%20b%26c".
QByteArray Escaped(const std::string& text) {
  return QByteArray::fromStdString(text).toPercentEncoding();
}

QByteArray UrlEncoded(const WebForm& form) {
  QByteArrayList pairs;
  for (const auto& [name, value] : form.fields) pairs << Escaped(name) + '=' + Escaped(value);
  return pairs.join('&');
}

QHttpPart Part(const std::string& name, const std::string& bytes, const QByteArray& more = {}) {
  QHttpPart part;
  part.setRawHeader("Content-Disposition", "form-data; name=\"" + Escaped(name) + '"' + more);
  part.setBody(QByteArray::fromStdString(bytes));
  return part;
}

// Needs `form.file` to be set, and leaves the ownership of the result to the caller.
QHttpMultiPart* Multipart(const WebForm& form) {
  auto* parts = new QHttpMultiPart(QHttpMultiPart::FormDataType);
  for (const auto& [name, value] : form.fields) parts->append(Part(name, value));
  const WebForm::File& file = *form.file;
  QHttpPart part = Part(file.field, file.bytes, "; filename=\"" + Escaped(file.fileName) + '"');
  part.setRawHeader("Content-Type", QByteArray::fromStdString(file.contentType));
  parts->append(part);
  return parts;
}

QNetworkRequest RequestFor(const std::string& url) {
  return QNetworkRequest(QUrl(QString::fromStdString(url)));
}

class QtHttpTransport final : public HttpTransport {
 public:
  explicit QtHttpTransport(double timeoutSeconds) : timeoutMs_(qRound(timeoutSeconds * 1000)) {}

  void Post(const std::string& url, const WebForm& form, Done done) override {
    if (!IsWebAddress(url)) return Refuse(done);
    QNetworkRequest request = RequestFor(url);
    if (form.file) {
      QHttpMultiPart* parts = Multipart(form);
      QNetworkReply* reply = network_.post(request, parts);
      // The parts are read while they are being sent, so they must live as long as the reply,
      // which from here on deletes them.
      parts->setParent(reply);
      Watch(reply, done);
    } else {
      request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
      Watch(network_.post(request, UrlEncoded(form)), done);
    }
  }

  void Get(const std::string& url, Done done) override {
    if (!IsWebAddress(url)) return Refuse(done);
    Watch(network_.get(RequestFor(url)), done);
  }

 private:
  void Refuse(Done done) {
    QTimer::singleShot(0, &listener_, [done] { done({.error = "not an http(s) address"}); });
  }

  void Watch(QNetworkReply* reply, Done done) {
    // With the reply as its context, the timer lapses when the reply is deleted first.
    QTimer::singleShot(timeoutMs_, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
      // Nothing is read before the end, so bytesAvailable is the length received so far. An answer
      // of exactly 16,777,216 bytes still passes.
      if (reply->bytesAvailable() <= kMaxAnswerBytes) return;
      QTimer::singleShot(0, reply, &QNetworkReply::abort);
    });
    QObject::connect(reply, &QNetworkReply::finished, &listener_, [reply, done] {
      // Not a plain delete, because the reply is still emitting this signal.
      reply->deleteLater();
      if (reply->error() != QNetworkReply::NoError) {
        done({.error = reply->errorString().toStdString()});
      } else if (reply->bytesAvailable() > kMaxAnswerBytes) {
        // Reached when an answer that is too long finishes before the queued abort has run.
        done({.error = "the answer is too long"});
      } else {
        done({.body = reply->readAll().toStdString()});
      }
    });
  }

  int timeoutMs_;
  QNetworkAccessManager network_;
  QObject listener_;  // Goes first, so that requests cut off by the end report nothing.
};

}  // namespace

std::shared_ptr<HttpTransport> MakeQtHttpTransport(double timeoutSeconds) {
  return std::make_shared<QtHttpTransport>(timeoutSeconds);
}

}  // namespace meja
