// The services that a desktop has in a form of its own: browser, clipboard and file dialog.
#pragma once

#include "Host/Scene/Node.h"
#include "Host/Sdk/Analytics.h"
#include "Host/Sdk/App.h"
#include "Host/Sdk/Clipboard.h"
#include "Host/Sdk/PhotoPicker.h"
#include "Host/Sdk/Share.h"
#include "Host/Sdk/WebView.h"

namespace meja {

class Client;

// Installs every platform service but App.
void ProvideDesktopServices(Client& client);

class DesktopApp final : public App {
 public:
  void Quit() override;
  bool OpenURL(const std::string& url) override;
  bool DownloadResource(const std::string&, int64_t) override { return false; }
};

// Opens a page in the browser. Where no browser starts, the address goes to the clipboard and a
// sheet says so and shows it; `closed` runs once that sheet is closed. False then, or for what is
// not a web address, which is refused.
bool OpenInBrowser(const std::string& url, Callback<> closed);

// The browser cannot tell when its page is closed, so the player does, on a sheet. Where no browser
// starts, the sheet says so and the address goes to the clipboard.
class BrowserWebView final : public WebView {
 public:
  void OpenWebView(const std::string& url, Callback<> closed) override;

 private:
  Scope scope_;
};

class SystemClipboard final : public Clipboard {
 public:
  void SetText(const std::string& text) override;
  bool SetTextAndPicture(const std::string& text, const std::string& picture) override;
};

// Copies what is shared, a picture of the screen with it, for the player to paste where they like.
class ClipboardShare final : public Share {
 public:
  std::string CaptureScreenshot() override;
  void OpenShareView(const std::string& title, const std::string& text,
                     const std::string& picture) override;
};

class FileDialogPhotoPicker final : public PhotoPicker {
 public:
  void OpenImages(Callback<const PickedPhoto&> done) override;

 private:
  Node dialog_;
  Scope opening_;
};

// Nothing leaves the machine: records show in the debug log.
class LoggedAnalytics final : public Analytics {
  void Record(const AnalyticsRecord& record) override;
};

// Copies the picture at a file URL into the cache folder, as an upright JPEG fit for uploading.
PickedPhoto ImportPhoto(const std::string& fileUrl);

}  // namespace meja
