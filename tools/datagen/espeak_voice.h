#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A speaking voice from the espeak-ng library. The library has one global synthesiser: only
// one EspeakVoice may exist at a time, and it must be used from one thread.
//
// The synthesiser carries a little state from one text to the next (the phase of its pitch
// wobble and the like), so a text does not always come out sample for sample the same; a
// fixed list of texts spoken in a fixed order by a fresh process always does.
namespace datagen {

// The voice was chosen by measurement over 28 of the game's texts (instructions, remarks,
// praise, words), since nobody could listen: the plain "pl" voice and its variants f1-f5,
// m1-m3, klatt and klatt3, then rates of 120-140 words a minute and pitches 50-70 for the
// best one. "pl+f2" speaks at about 210 Hz, a woman's voice that does not turn shrill, with
// the most regular voicing of the variants that add no echo (f4 and m2 do) and little
// energy above 5 kHz (f5 has twice as much); klatt clips. At 120 words a minute it says
// about 2.9 syllables a second, near the pace adults use with young children; 140 gave 3.4.
struct VoiceSettings {
    std::string Voice = "pl+f2";
    int WordsPerMinute = 120;
    int Pitch = 62;       // 0-100, the library's default is 50
    int PitchRange = 60;  // 0-100; a little more melody than the default 50
};

// Mono 16-bit samples.
struct Speech {
    std::vector<int16_t> Samples;
    int SampleRate = 0;
};

class EspeakVoice {
  public:
    // Throws std::runtime_error when the library or the voice cannot be loaded, and
    // std::logic_error while another EspeakVoice is alive.
    explicit EspeakVoice(const VoiceSettings& settings = {});
    ~EspeakVoice();
    EspeakVoice(const EspeakVoice&) = delete;
    EspeakVoice& operator=(const EspeakVoice&) = delete;

    // Speaks UTF-8 text. Phoneme codes in the library's own notation may stand within
    // [[ ]], for sounds that ordinary spelling would read out as letter names.
    Speech Speak(std::string_view text);

    int SampleRate() const { return sampleRate_; }

  private:
    int sampleRate_ = 0;
};

}  // namespace datagen
