// Sounds: up to three overlapping plays of one handle (a fourth restarts the
// oldest). Without an audio device (headless runs, silent machines) plays are
// tracked on the clock, so CheckSoundMem answers as it would with sound.
#include "platform/platform_impl.h"
#include "platform/wav_file.h"

namespace morvu {

int Platform::LoadSoundMem(const char* path, int overlapping, int) {
  Impl& m = *impl_;
  Impl::Sound s;
  s.path = path ? path : "";
  s.overlapping = overlapping < 1 ? 1 : overlapping > 3 ? 3 : overlapping;
  std::string host = hostPath(s.path.c_str());
  WavInfo info;
  std::string error;
  if (!host.empty() && readWavInfo(host, info, &error)) {
    s.lengthMs = info.lengthMs();
    s.loaded = true;
    if (m.audio) {
      s.chunk = Mix_LoadWAV(host.c_str());
      if (!s.chunk) reportProblem("sound " + s.path + " unreadable (" + Mix_GetError() + ")");
    }
  } else {
    reportProblem("sound " + s.path + (error.empty() || error.ends_with(": missing") ? " is missing" : " is unreadable (" + error + ")"));
  }
  m.sounds.push_back(std::move(s));
  return int(m.sounds.size()) - 1;
}

int Platform::PlaySoundMem(int handle, int playType, int) {
  Impl& m = *impl_;
  if (handle < 0 || size_t(handle) >= m.sounds.size()) return -1;
  Impl::Sound& s = m.sounds[size_t(handle)];
  if (!s.loaded) return -1;
  bool loop = playType == 3;
  int32_t now = GetNowCount();
  // A free voice, or else the oldest one, which is restarted.
  int pick = 0;
  for (int i = 0; i < s.overlapping; ++i) {
    Impl::Sound::Voice& v = s.voices[size_t(i)];
    bool busy = v.active && (v.looping || (m.audio ? (v.channel >= 0 && Mix_Playing(v.channel) &&
                                                     m.channelOwner[size_t(v.channel)] == handle)
                                                   : now - v.startMs < s.lengthMs));
    if (!busy) { pick = i; break; }
    if (v.startMs - s.voices[size_t(pick)].startMs < 0) pick = i;
  }
  Impl::Sound::Voice& v = s.voices[size_t(pick)];
  if (m.audio && v.active && v.channel >= 0 && m.channelOwner[size_t(v.channel)] == handle) Mix_HaltChannel(v.channel);
  v = Impl::Sound::Voice{};
  v.active = true;
  v.looping = loop;
  v.startMs = now;
  if (m.audio && s.chunk) {
    v.channel = Mix_PlayChannel(-1, s.chunk, loop ? -1 : 0);
    if (v.channel >= 0) m.channelOwner[size_t(v.channel)] = handle;
    if (v.channel >= 0) m.setChannelVolume(v.channel, loop);
  }
  if (!m.startedSounds.empty()) m.startedSounds += ',';
  m.startedSounds += s.path;
  return 0;
}

int Platform::StopSoundMem(int handle) {
  Impl& m = *impl_;
  if (handle < 0 || size_t(handle) >= m.sounds.size()) return -1;
  for (Impl::Sound::Voice& v : m.sounds[size_t(handle)].voices) {
    if (m.audio && v.active && v.channel >= 0 && m.channelOwner[size_t(v.channel)] == handle) Mix_HaltChannel(v.channel);
    v = Impl::Sound::Voice{};
  }
  return 0;
}

int Platform::CheckSoundMem(int handle) {
  Impl& m = *impl_;
  if (handle < 0 || size_t(handle) >= m.sounds.size()) return -1;
  const Impl::Sound& s = m.sounds[size_t(handle)];
  int32_t now = GetNowCount();
  for (const Impl::Sound::Voice& v : s.voices) {
    if (!v.active) continue;
    if (m.audio && s.chunk) {
      // Mix_Playing is per channel: a channel counts only while this handle still owns it.
      if (v.channel >= 0 && Mix_Playing(v.channel) && m.channelOwner[size_t(v.channel)] == handle) return 1;
    } else if (v.looping || now - v.startMs < s.lengthMs) {
      return 1;
    }
  }
  return 0;
}

int Platform::InitSoundMem(int) {
  Impl& m = *impl_;
  if (m.audio) Mix_HaltChannel(-1);
  for (Impl::Sound& s : m.sounds)
    if (s.chunk) Mix_FreeChunk(s.chunk);
  m.sounds.clear();
  std::fill(m.channelOwner.begin(), m.channelOwner.end(), -1);
  return 0;
}

const std::string& Platform::startedSounds() const { return impl_->startedSounds; }
void Platform::clearStartedSounds() { impl_->startedSounds.clear(); }

}  // namespace morvu
