/*
 * Keeps the secrets as one JSON object in a single keychain entry. The constructor starts an
 * asynchronous read; until it finishes, writes collect in `changes_`, where Get looks first. Save
 * then merges them into `stored_` and starts a write job if that changed anything. When the
 * keychain cannot be used, the changes are not handed over and `changes_` itself serves as the
 * store.
 */
#include "Host/Io/KeychainSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QFile>
#include <QTimer>

namespace meja {
namespace {

constexpr char kService[] = "Meja";

// Every keychain lives on the session bus. Asking without one would try to start a bus.
bool HasSessionBus() {
  return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
         QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

class KeychainSecretStore final : public SecretStore {
 public:
  KeychainSecretStore(const std::string& entry, Callback<> loaded)
      : entry_(QString::fromStdString(entry)) {
    if (!HasSessionBus()) {
      // The zero timer lets the constructor return first, so that `loaded` does not run on a
      // half-made store.
      QTimer::singleShot(0, &listener_, [loaded] { loaded(); });
      return;
    }
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(entry_);
    QObject::connect(job, &QKeychain::Job::finished, &listener_, [this, job, loaded] {
      // A missing entry is normal on a first run. After any other error nothing is written, so an
      // entry that could not be read is not replaced.
      isUsable_ = job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
      stored_ = Json::Parse(job->textData().toStdString());
      // Hands over the changes made during the read; they win over what was loaded.
      Save();
      loaded();
    });
    job->start();
  }

  std::string Get(std::string_view key) const override {
    // An erased secret is null in `changes_`, not absent, so it hides the stored one.
    return (changes_[key].IsAbsent() ? stored_ : changes_)[key].Text();
  }
  void Set(std::string_view key, std::string_view secret) override { Change(key, secret); }
  void Erase(std::string_view key) override { Change(key, nullptr); }

 private:
  void Change(std::string_view key, Json value) {
    changes_.Set(key, std::move(value));
    Save();
  }

  void Save() {
    if (!isUsable_) return;
    const Json before = stored_;
    for (const auto& [key, value] : changes_.Members()) {
      if (value.HasValue()) stored_.Set(key, value);
      if (!value.HasValue() && stored_.Has(key)) stored_.Erase(key);
    }
    changes_ = Json();
    if (stored_ == before) return;
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setKey(entry_);
    job->setTextData(QString::fromStdString(stored_.Dump()));
    job->start();
  }

  QString entry_;
  Json stored_;
  Json changes_;  // Not yet handed to the keychain; null stands for an erased secret.
  bool isUsable_ = false;
  // Declared last and so destroyed first, which cuts off callbacks that would use the dying store.
  QObject listener_;
};

}  // namespace

std::shared_ptr<SecretStore> MakeKeychainSecretStore(const std::string& entry, Callback<> loaded) {
  return std::make_shared<KeychainSecretStore>(entry, std::move(loaded));
}

}  // namespace meja
