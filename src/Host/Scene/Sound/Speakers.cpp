/*
 * Plays named sounds on the default audio device through two channels, one for effects and one for
 * music. Speakers opens the channel, gets the samples from Cues and hands them to the channel's
 * Mixer. From then on a timer tops up the device's buffer from the mixer, and stops itself once
 * the mixer is idle. The next Play starts it again.
 */
#include "Host/Scene/Sound/Speakers.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

#include "Host/Runtime/Log.h"
#include "Host/Scene/Sound/Mixer.h"

namespace meja {
namespace {

using namespace std::chrono_literals;

// Effects must follow a tap at once; music must outlast a slow frame.
constexpr auto kEffectsBuffer = 100ms;
constexpr auto kMusicBuffer = 500ms;
// Has to stay well below both buffers, or they would run dry between two feeds.
constexpr auto kFeedInterval = 15ms;

// One stream to the device, fed while its mixer has something to play.
class Channel {
 public:
  explicit Channel(std::chrono::microseconds buffer) : buffer_(buffer) {
    feeder_.setInterval(kFeedInterval);
    feeder_.callOnTimeout([this] { Feed(); });
  }

  // Opens the stream if need be, and again after its device went away.
  bool Open() {
    // A stopped sink is replaced by a new one on whatever device is then the default.
    if (sink_ && stream_ && sink_->state() != QAudio::StoppedState) return true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelConfig(QAudioFormat::ChannelConfigMono);
    format.setSampleFormat(QAudioFormat::Int16);
    sink_ = std::make_unique<QAudioSink>(device, format);
    // For 100 ms this is 2205 samples of 2 bytes, 4410 bytes.
    sink_->setBufferSize(format.bytesForDuration(buffer_.count()));
    stream_ = sink_->start();
    return !stream_.isNull();
  }

  void Play(Samples samples, bool isLoop) {
    mixer_.Play(std::move(samples), isLoop);
    if (!feeder_.isActive()) feeder_.start();
  }

  // Only the mixer is emptied: what was already written to the device is still heard, up to the
  // length of the buffer.
  void Stop() { mixer_.Stop(); }

 private:
  void Feed() {
    if (mixer_.IsIdle() || !stream_) return feeder_.stop();
    // Clamped at 0 because a negative count would turn into a huge unsigned size in the division.
    std::vector<int16_t> samples(std::max<qsizetype>(0, sink_->bytesFree()) / sizeof(int16_t));
    if (samples.empty()) return;
    mixer_.Fill(samples);
    stream_->write(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t));
  }

  std::chrono::microseconds buffer_;
  Mixer mixer_;
  std::unique_ptr<QAudioSink> sink_;
  // The sink owns the stream, so this turns null when the sink is replaced or destroyed.
  QPointer<QIODevice> stream_;
  QTimer feeder_;
};

class Speakers : public AudioOutput {
 public:
  void PlayEffect(std::string_view name) override { Play(effects_, name, /*isLoop=*/false); }
  void StopEffects() override { effects_.Stop(); }
  void PlayMusic(std::string_view name) override {
    // The mixer adds sounds together, so the old music would go on under the new.
    StopMusic();
    Play(music_, name, /*isLoop=*/true);
  }
  void StopMusic() override { music_.Stop(); }

 private:
  void Play(Channel& channel, std::string_view name, bool isLoop) {
    // Checked before the lookup, so no cue is rendered where there is no device.
    if (!channel.Open()) return;
    Samples samples = cues_.Find(name, isLoop);
    if (!samples) return LogFault("no cue for the sound " + std::string(name));
    channel.Play(std::move(samples), isLoop);
  }

  Cues cues_;
  Channel effects_{kEffectsBuffer};
  Channel music_{kMusicBuffer};
};

}  // namespace

std::shared_ptr<AudioOutput> MakeSpeakers() { return std::make_shared<Speakers>(); }

}  // namespace meja
