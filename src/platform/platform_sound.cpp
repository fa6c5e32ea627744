// Sounds: up to three overlapping plays of one handle (a fourth restarts the
// oldest). Without an audio device (headless runs, silent machines) plays are
// tracked on the clock, so CheckSoundMem answers as it would with sound.
// Music tracks share the handles but are streamed from their files by the
// mixer's music player, one at a time.
#include "platform/platform_impl.h"
#include "platform/wav_file.h"

namespace morvu {

int Platform::Impl::loadSound(Platform& p, const char* path, int overlapping, bool streamed) {
  Impl& m = *this;
  Sound s;
  s.path = path ? path : "";
  s.overlapping = overlapping < 1 ? 1 : overlapping > 3 ? 3 : overlapping;
  std::string host = p.hostPath(s.path.c_str());
  WavInfo info;
  std::string error;
  if (!host.empty() && readWavInfo(host, info, &error)) {
    s.lengthMs = info.lengthMs();
    s.loaded = true;
    // A file cut down to its header plays silence: the player hears that something is missing.
    if (info.dataBytes == 0) p.reportProblem("sound " + s.path + " holds no sound (a WAV file without samples)");
    if (m.audio && streamed) {
      s.music = Mix_LoadMUS(host.c_str());
      if (!s.music) p.reportProblem("sound " + s.path + " unreadable (" + Mix_GetError() + ")");
    } else if (m.audio) {
      s.chunk = Mix_LoadWAV(host.c_str());
      if (!s.chunk) p.reportProblem("sound " + s.path + " unreadable (" + Mix_GetError() + ")");
    }
  } else {
    p.reportProblem("sound " + s.path + (error.empty() || error.ends_with(": missing") ? " is missing" : " is unreadable (" + error + ")"));
  }
  m.sounds.push_back(std::move(s));
  return int(m.sounds.size()) - 1;
}

int Platform::LoadSoundMem(const char* path, int overlapping, int) {
  return impl_->loadSound(*this, path, overlapping, false);
}

int Platform::LoadMusicMem(const char* path) { return impl_->loadSound(*this, path, 3, true); }

void Platform::Impl::applyVolumes() {
  if (!audio) return;
  Mix_VolumeMusic(musicVolume);
  Mix_Volume(-1, effectsVolume);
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
    bool busy = v.active && (v.looping || (m.audio && s.music ? m.musicOwner == handle && Mix_PlayingMusic()
                                           : m.audio ? (v.channel >= 0 && Mix_Playing(v.channel) &&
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
  } else if (m.audio && s.music) {
    // One track at a time: starting one ends the other's play.
    if (m.musicOwner >= 0 && m.musicOwner != handle) StopSoundMem(m.musicOwner);
    for (Impl::Sound::Voice& other : s.voices)
      if (&other != &v) other = Impl::Sound::Voice{};
    m.musicOwner = Mix_PlayMusic(s.music, loop ? -1 : 1) == 0 ? handle : -1;
  }
  if (!m.startedSounds.empty()) m.startedSounds += ',';
  m.startedSounds += s.path;
  return 0;
}

int Platform::StopSoundMem(int handle) {
  Impl& m = *impl_;
  if (handle < 0 || size_t(handle) >= m.sounds.size()) return -1;
  if (m.audio && m.musicOwner == handle) {
    Mix_HaltMusic();
    m.musicOwner = -1;
  }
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
    if (m.audio && s.music) {
      if (m.musicOwner == handle && Mix_PlayingMusic()) return 1;
    } else if (m.audio && s.chunk) {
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
  if (m.audio) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  m.musicOwner = -1;
  for (Impl::Sound& s : m.sounds) {
    if (s.chunk) Mix_FreeChunk(s.chunk);
    if (s.music) Mix_FreeMusic(s.music);
  }
  m.sounds.clear();
  std::fill(m.channelOwner.begin(), m.channelOwner.end(), -1);
  return 0;
}

const std::string& Platform::startedSounds() const { return impl_->startedSounds; }
void Platform::clearStartedSounds() { impl_->startedSounds.clear(); }

}  // namespace morvu
