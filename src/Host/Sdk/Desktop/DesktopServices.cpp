/*
 * Carries out the platform services with what a desktop offers: a browser, the clipboard, a file
 * dialog and the debug log. The services reach one another through Module, so sharing writes
 * through Clipboard and tells the player through Sheet. Web pages pass from BrowserWebView through
 * OpenInBrowser to the App's OpenURL, and each stage handles its own kind of failure. Picked
 * photos are re-encoded and stored in the cache folder before the caller hears of them.
 */
#include "Host/Sdk/Desktop/DesktopServices.h"

#include <fmt/format.h>

#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <array>

#include "Host/Io/AppConst.h"
#include "Host/Io/Encoding.h"
#include "Host/Io/Files.h"
#include "Host/Io/WebAddress.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Log.h"
#include "Host/Scene/Internal/Stage.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/ResourceManager.h"
#include "Host/Scene/ViewManager.h"
#include "Host/Sdk/Desktop/Sheet.h"
#include "Host/Sdk/Desktop/SimulatedServices.h"

namespace meja {
namespace {

constexpr int kLongestPhotoSide = 1024;

// The home folder stands in where the system names a pictures folder that does not exist.
std::string PicturesFolderUrl() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return QUrl::fromLocalFile(QDir(pictures).exists() ? pictures : QDir::homePath())
      .toString()
      .toStdString();
}

// A picture of 4000 by 3000 becomes 1024 by 768; a smaller one keeps its size. The result is empty
// when encoding fails, which ImportPhoto checks.
std::string ToJpeg(QImage picture) {
  if (std::max(picture.width(), picture.height()) > kLongestPhotoSide) {
    picture = picture.scaled(kLongestPhotoSide, kLongestPhotoSide, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
  }
  // What is transparent would otherwise turn black.
  QImage opaque(picture.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  QPainter(&opaque).drawImage(opaque.rect(), picture);
  QBuffer jpeg;
  return opaque.save(&jpeg, "JPEG") ? jpeg.data().toStdString() : "";
}

}  // namespace

void ProvideDesktopServices(Client& client) {
  client.Provide<Analytics>(std::make_shared<LoggedAnalytics>());
  client.Provide<AppLauncher>(std::make_shared<SimulatedAppLauncher>());
  client.Provide<Billing>(std::make_shared<SimulatedBilling>());
  client.Provide<Clipboard>(std::make_shared<SystemClipboard>());
  client.Provide<PhotoPicker>(std::make_shared<FileDialogPhotoPicker>());
  client.Provide<Share>(std::make_shared<ClipboardShare>());
  client.Provide<Social>(std::make_shared<SimulatedSocial>());
  client.Provide<VideoAds>(std::make_shared<SimulatedVideoAds>());
  client.Provide<WebView>(std::make_shared<BrowserWebView>());
}

void DesktopApp::Quit() {
  // The zero timer fires from the event loop, so the code that asked to quit finishes first.
  QTimer::singleShot(0, [] { QCoreApplication::exit(); });
}

namespace {

// Where the desktop's opener is a program of its own, it is run here: Qt counts its mere start as a
// browser that opened, though it ends at once with a fault when it finds no browser. An opener that
// is still running after a while runs the browser itself, which has started then.
bool StartBrowser(const QString& url) {
#if defined(Q_OS_LINUX)
  auto* opener = new QProcess;
  opener->setStandardOutputFile(QProcess::nullDevice());
  opener->setStandardErrorFile(QProcess::nullDevice());
  opener->start("xdg-open", {url});
  // Fails when the opener is not installed. This wait and the next block the caller for up to a
  // second each.
  if (!opener->waitForStarted(1000)) {
    delete opener;
    return false;
  }
  // False here means that the opener is still running, which counts as success. Deleting the
  // QProcess now would kill it, so it is kept until it finishes.
  if (!opener->waitForFinished(1000)) {
    // Held here, not by a parent: quitting the game must not end the browser that it runs.
    static auto* running = new std::vector<QProcess*>;
    running->push_back(opener);
    QObject::connect(opener, &QProcess::finished, opener, [opener] {
      std::erase(*running, opener);
      // The object is still emitting its signal here, so its deletion is left to the event loop.
      opener->deleteLater();
    });
    return true;
  }
  // An opener that ended in time is judged by its exit code: 0 means that it passed the page on.
  const bool started = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
  delete opener;
  return started;
#else
  return QDesktopServices::openUrl(QUrl(url));
#endif
}

}  // namespace

bool DesktopApp::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    LogError("refused to open what is not an http(s) address");
    return false;
  }
  if (StartBrowser(QString::fromStdString(url))) return true;
  LogError("cannot start a browser");
  return false;
}

// OpenURL returns false both for a refused address and for a browser that did not start, so the
// address is checked again to tell them apart. `closed` goes to the sheet in the second case; on
// success and on refusal it is not run, and the caller must see to it.
bool OpenInBrowser(const std::string& url, Callback<> closed) {
  if (Module<App>().OpenURL(url)) return true;
  if (!IsWebAddress(url)) return false;
  Module<Clipboard>().SetText(url);
  Module<Sheet>().Inform(
      _txt("No browser started"),
      fmt::format("{}\n[FFD966]{}[-]",
                  _txt("Open this address in a browser. It is copied to the clipboard."),
                  EscapeMarkup(url)),
      std::move(closed));
  return false;
}

void BrowserWebView::OpenWebView(const std::string& url, Callback<> closed) {
  // A refused address still reports `closed`, but later, not from within this call. With that case
  // gone, a false from OpenInBrowser means that its sheet has already taken `closed` over.
  if (!IsWebAddress(url)) return scope_.After(0, closed);
  if (!OpenInBrowser(url, closed)) return;
  // The sheet shows the host alone, which stays short however long the address is.
  const std::string host = QUrl(QString::fromStdString(url)).host().toStdString();
  Module<Sheet>().Inform(
      _txt("Web page"),
      fmt::format("{}\n[FFD966]{}[-]", _txt("The page opens in your browser."), EscapeMarkup(host)),
      closed);
}

void SystemClipboard::SetText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

bool SystemClipboard::SetTextAndPicture(const std::string& text, const std::string& picture) {
  // The picture is read before the clipboard is touched, so on failure the old content stays and
  // OpenShareView can fall back to the text.
  const QImage image(QString::fromStdString(picture));
  if (image.isNull()) return false;
  auto* data = new QMimeData;  // The clipboard takes it over.
  data->setText(QString::fromStdString(text));
  data->setImageData(image);
  QGuiApplication::clipboard()->setMimeData(data);
  return true;
}

// An empty path stands for failure, and OpenShareView takes it as a share without a picture.
std::string ClipboardShare::CaptureScreenshot() {
  const QImage shot = Module<Stage>().window().grabWindow();
  QBuffer png;
  if (shot.isNull() || !shot.save(&png, "PNG")) return {};
  // One at a time: the next share replaces the last picture.
  const std::string path = DataPath() + "cache/screenshot.png";
  return SaveFile(path, png.data().toStdString()) ? path : "";
}

void ClipboardShare::OpenShareView(const std::string& title, const std::string& text,
                                   const std::string& picture) {
  const std::string copied = title + "\n" + text;
  if (!picture.empty() && Module<Clipboard>().SetTextAndPicture(copied, picture)) {
    Module<Sheet>().Inform(
        _txt("Copied to the clipboard"),
        fmt::format("{}\n{}", EscapeMarkup(copied), _txt("A picture of the screen goes with it.")),
        {});
    return;
  }
  Module<Clipboard>().SetText(copied);
  Module<Sheet>().Inform(_txt("Copied to the clipboard"), EscapeMarkup(copied), {});
}

void FileDialogPhotoPicker::OpenImages(Callback<const PickedPhoto&> done) {
  // While a dialog is open, opening_ holds its listener, and a further request is dropped without
  // running its callback.
  if (!opening_.IsEmpty()) return;
  dialog_ = viewMgr().CreateBox("PhotoFileDialog", Layer::Sheet);
  dialog_.On("finished", opening_, [this, done] {
    // The choice is read while the dialog still exists. opening_ is cleared before `done` runs, so
    // `done` may open the picker again.
    const PickedPhoto photo = ImportPhoto(dialog_.Get("file").Text());
    opening_.Clear();
    viewMgr().CloseView(dialog_, true);
    done(photo);
  });
  dialog_.Set("folder", PicturesFolderUrl());
  // Set last, once the listener and the folder are in place.
  dialog_.Set("asking", true);
}

void LoggedAnalytics::Record(const AnalyticsRecord& record) {
  if (!Module<AppConst>().isDebug) return;
  // Indexed by Kind, so the order must follow the enum; a kind added there without a word here
  // makes at() throw.
  constexpr std::array kKinds{"user",          "active",       "event",  "purchase",
                              "partner event", "partner game", "report", "error"};
  // An error report holds a receipt, which has no place in a log.
  const bool isSecret = record.kind == AnalyticsRecord::Kind::Error;
  LogDebug(fmt::format("analytics {}: {} {} {}", kKinds.at(static_cast<std::size_t>(record.kind)),
                       record.name, record.key, isSecret ? "" : record.value));
}

PickedPhoto ImportPhoto(const std::string& fileUrl) {
  if (fileUrl.empty()) return {};
  QImageReader reader(QUrl(QString::fromStdString(fileUrl)).toLocalFile());
  // Turns the pixels as the photo's orientation tag says. ToJpeg draws them into a new image
  // without that tag, so a photo taken sideways would otherwise stay on its side.
  reader.setAutoTransform(true);
  const QImage picture = reader.read();
  if (picture.isNull()) return {};
  const std::string jpeg = ToJpeg(picture);
  // Pictures are cached by path, so another picture needs another name.
  const std::string name = "photo-" + Md5(jpeg) + ".jpg";
  // The same picture gives the same name and overwrites its own copy. The caller gets the bare
  // name, without the cache folder.
  if (jpeg.empty() || !SaveFile(DataPath() + "cache/" + name, jpeg)) return {};
  return {true, name};
}

}  // namespace meja
