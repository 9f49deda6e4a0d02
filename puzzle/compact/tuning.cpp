#include "puzzle/compact/tuning.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace lexi::compact {

namespace {

// A new setting is a member of TCompactTuning and a row here.
constexpr TTuningSetting Settings[] = {
    {"SharedWeight", &TCompactTuning::SharedWeight},
    {"SideWeight", &TCompactTuning::SideWeight},
    {"AreaWeight", &TCompactTuning::AreaWeight},
    {"Noise", &TCompactTuning::Noise},
    {"Steps", &TCompactTuning::Steps},
    {"SearchSteps", &TCompactTuning::SearchSteps},
    {"Evictions", &TCompactTuning::Evictions},
    {"SearchShrink", &TCompactTuning::SearchShrink},
    {"CrossEvictions", &TCompactTuning::CrossEvictions},
    {"QuickTrials", &TCompactTuning::QuickTrials},
    {"QuickCutAfter", &TCompactTuning::QuickCutAfter},
    {"QuickCutOut", &TCompactTuning::QuickCutOut},
    {"Patience", &TCompactTuning::Patience},
    {"SearchPatience", &TCompactTuning::SearchPatience},
    {"Kicks", &TCompactTuning::Kicks},
    {"Perturbs", &TCompactTuning::Perturbs},
    {"PerturbShare", &TCompactTuning::PerturbShare},
    {"QuickPerturbWords", &TCompactTuning::QuickPerturbWords},
    {"SqueezeSteps", &TCompactTuning::SqueezeSteps},
    {"PackSteps", &TCompactTuning::PackSteps},
    {"PackRounds", &TCompactTuning::PackRounds},
    {"ConflictMoves", &TCompactTuning::ConflictMoves},
    {"ConflictAgree", &TCompactTuning::ConflictAgree},
    {"ConflictShare", &TCompactTuning::ConflictShare},
    {"ConflictDecay", &TCompactTuning::ConflictDecay},
    {"ConflictCells", &TCompactTuning::ConflictCells},
};

const TTuningSetting* SettingNamed(std::string_view name) {
  const auto found = std::find_if(std::begin(Settings), std::end(Settings),
                                  [&](const TTuningSetting& s) { return s.Name == name; });
  return found == std::end(Settings) ? nullptr : &*found;
}

// The number that the whole of `text` spells, as strtod reads it.
bool ReadNumber(const char* text, double& value) {
  char* rest = nullptr;
  value = std::strtod(text, &rest);
  return rest != text && *rest == 0;
}

// A setting given a number: a whole one takes it cut toward zero.
struct TSetTo {
  TCompactTuning& Tuning;
  double Value;
  void operator()(double TCompactTuning::*member) const { Tuning.*member = Value; }
  void operator()(int TCompactTuning::*member) const { Tuning.*member = static_cast<int>(Value); }
};

// "Name=number": the setting of that name takes the number.
bool SetOne(const std::string& item, TCompactTuning& tuning) {
  const std::size_t eq = item.find('=');
  if (eq == std::string::npos) return false;
  double value = 0;
  if (!ReadNumber(item.c_str() + eq + 1, value)) return false;
  const TTuningSetting* setting = SettingNamed(std::string_view(item).substr(0, eq));
  if (setting == nullptr) return false;
  std::visit(TSetTo{tuning, value}, setting->Member);
  return true;
}

} // namespace

std::span<const TTuningSetting> TuningSettings() {
  return Settings;
}

bool ParseTuning(const std::string& text, TCompactTuning& tuning) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(',', at);
    if (end == std::string::npos) end = text.size();
    if (!SetOne(text.substr(at, end - at), tuning)) return false;
    at = end + 1;
  }
  return true;
}

TCompactTuning TuningOfTrial(const TCompactTuning& tuning, std::int64_t trial) {
  TCompactTuning t = tuning;
  if (trial >= t.QuickTrials) t.QuickCutAfter = 0;
  return t;
}

} // namespace lexi::compact
