// Reads an EMF file through libUEMF, a parser this project did not write, and turns its records
// back into the fills and texts they draw.
#include "tests/emf/uemf_reader.h"

#include <cstring>
#include <map>
#include <vector>

#include <uemf.h>
#include <uemf_safe.h>

namespace lexi::test {

namespace {

TRect FromRectl(const U_RECTL& r) {
  return {r.left, r.top, r.right, r.bottom};
}

TColor FromColorRef(const U_COLORREF& c) {
  return {c.Red, c.Green, c.Blue};
}

struct TObject {
  bool IsFont = false;
  TColor Brush;
  std::int32_t Height = 0;
  std::string Face;
};

// The state a player keeps between records.
class TPlayer {
public:
  explicit TPlayer(TEmfContents& out) : Out(out) {}

  // One record, already vouched for by libUEMF; false with error set on anything unexpected.
  bool Play(const char* record, std::string& error);

private:
  template <typename T> T Read(const char* record) {
    T value;
    std::memcpy(&value, record, sizeof value);
    return value;
  }
  bool Fail(std::string& error, const std::string& what) {
    error = what;
    return false;
  }
  bool Select(std::uint32_t handle, std::string& error);
  bool BitBlt(const char* record, std::string& error);
  bool TextOut(const char* record, std::string& error);

  TEmfContents& Out;
  std::map<std::uint32_t, TObject> Objects;
  std::uint32_t Brush = 0, Font = 0; // selected slots, 0 for none of ours
  TColor TextColour{0, 0, 0};
  std::uint32_t BkMode = 0, TextAlign = 0;
};

bool TPlayer::Select(std::uint32_t handle, std::string& error) {
  if (handle & U_STOCK_OBJECT) {
    if (handle == U_WHITE_BRUSH)
      Brush = 0;
    else if (handle == U_SYSTEM_FONT)
      Font = 0;
    else
      return Fail(error, "select of an unexpected stock object");
    return true;
  }
  const auto found = Objects.find(handle);
  if (found == Objects.end()) return Fail(error, "select of a slot holding no object");
  (found->second.IsFont ? Font : Brush) = handle;
  return true;
}

bool TPlayer::BitBlt(const char* record, std::string& error) {
  const auto r = Read<U_EMRBITBLT>(record);
  if (r.dwRop != U_PATCOPY) return Fail(error, "a blit other than PATCOPY");
  if (r.cbBmiSrc != 0 || r.cbBitsSrc != 0) return Fail(error, "a blit with a bitmap");
  if (Brush == 0) return Fail(error, "a blit with no brush of ours selected");
  const TRect rect{r.Dest.x, r.Dest.y, r.Dest.x + r.cDest.x, r.Dest.y + r.cDest.y};
  if (FromRectl(r.rclBounds) != TRect{rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1})
    return Fail(error, "blit bounds that differ from its rectangle");
  TEmfOp op;
  op.Kind = TEmfOp::Fill;
  op.Rect = rect;
  op.Colour = Objects[Brush].Brush;
  Out.Ops.push_back(op);
  return true;
}

bool TPlayer::TextOut(const char* record, std::string& error) {
  const auto r = Read<U_EMREXTTEXTOUTW>(record);
  const U_EMRTEXT& t = r.emrtext;
  // libUEMF vouches for the fixed part only: the string and the spacings must lie inside the
  // record, one spacing per UTF-16 unit, the spacings after the string.
  const std::uint64_t size = r.emr.nSize, units = t.nChars;
  U_OFFDX offDx;
  std::memcpy(&offDx, record + sizeof(U_EMREXTTEXTOUTW) + sizeof(U_RECTL), sizeof offDx);
  if (t.offString < sizeof(U_EMREXTTEXTOUTW) + sizeof(U_RECTL) + sizeof offDx ||
      t.offString + 2 * units > size || offDx < t.offString + 2 * units || offDx + 4 * units > size)
    return Fail(error, "text whose string or spacings lie outside the record");
  if (Font == 0) return Fail(error, "text with no font of ours selected");
  if (t.fOptions != U_ETO_CLIPPED) return Fail(error, "text that is not plainly clipped");
  if (BkMode != U_TRANSPARENT) return Fail(error, "text drawn with an opaque background mode");
  if (TextAlign != (U_TA_TOP | U_TA_LEFT)) return Fail(error, "text not aligned top-left");
  U_RECTL clip;
  std::memcpy(&clip, record + sizeof(U_EMREXTTEXTOUTW), sizeof clip);
  std::u16string chars(t.nChars, u'\0');
  std::memcpy(chars.data(), record + t.offString, 2 * t.nChars);
  TEmfOp op;
  op.Kind = TEmfOp::Text;
  op.Rect = FromRectl(clip);
  if (FromRectl(r.rclBounds) !=
      TRect{op.Rect.Left, op.Rect.Top, op.Rect.Right - 1, op.Rect.Bottom - 1})
    return Fail(error, "text bounds that differ from its clipping rectangle");
  op.Colour = TextColour;
  op.X = t.ptlReference.x;
  op.Y = t.ptlReference.y;
  op.Chars = chars;
  op.FontHeight = Objects[Font].Height;
  op.Face = Objects[Font].Face;
  Out.Ops.push_back(op);
  return true;
}

bool TPlayer::Play(const char* record, std::string& error) {
  const auto emr = Read<U_EMR>(record);
  switch (emr.iType) {
  case U_EMR_CREATEBRUSHINDIRECT: {
    const auto r = Read<U_EMRCREATEBRUSHINDIRECT>(record);
    if (Objects.count(r.ihBrush) || r.ihBrush == 0 || r.ihBrush >= Out.Header.Handles)
      return Fail(error, "a brush created in a slot that is taken or out of range");
    if (r.lb.lbStyle != U_BS_SOLID) return Fail(error, "a brush that is not solid");
    Objects[r.ihBrush] = {false, FromColorRef(r.lb.lbColor), 0, {}};
    return true;
  }
  case U_EMR_EXTCREATEFONTINDIRECTW: {
    U_EMREXTCREATEFONTINDIRECTW r{};
    std::memcpy(&r, record, std::min<std::size_t>(emr.nSize, sizeof r));
    if (Objects.count(r.ihFont) || r.ihFont == 0 || r.ihFont >= Out.Header.Handles)
      return Fail(error, "a font created in a slot that is taken or out of range");
    std::string face;
    for (auto u : r.elfw.elfLogFont.lfFaceName) {
      if (u == 0) break;
      face.push_back(u < 128 ? static_cast<char>(u) : '?');
    }
    Objects[r.ihFont] = {true, {}, r.elfw.elfLogFont.lfHeight, face};
    return true;
  }
  case U_EMR_SELECTOBJECT:
    return Select(Read<U_EMRSELECTOBJECT>(record).ihObject, error);
  case U_EMR_DELETEOBJECT: {
    const std::uint32_t slot = Read<U_EMRDELETEOBJECT>(record).ihObject;
    if (slot == Brush || slot == Font) return Fail(error, "delete of a selected object");
    if (Objects.erase(slot) == 0) return Fail(error, "delete of a slot holding no object");
    return true;
  }
  case U_EMR_SETBKMODE:
    BkMode = Read<U_EMRSETBKMODE>(record).iMode;
    return true;
  case U_EMR_SETTEXTALIGN:
    TextAlign = Read<U_EMRSETTEXTALIGN>(record).iMode;
    return true;
  case U_EMR_SETTEXTCOLOR:
    TextColour = FromColorRef(Read<U_EMRSETTEXTCOLOR>(record).crColor);
    return true;
  case U_EMR_BITBLT:
    return BitBlt(record, error);
  case U_EMR_EXTTEXTOUTW:
    return TextOut(record, error);
  default:
    return Fail(error,
                std::string("a record this project never writes: ") + U_emr_names(emr.iType));
  }
}

void ReadHeader(const char* record, TEmfHeaderFields& h) {
  U_EMRHEADER r{};
  std::memcpy(&r, record, sizeof r);
  h.HeaderSize = r.emr.nSize;
  h.Bounds = FromRectl(r.rclBounds);
  h.Frame = FromRectl(r.rclFrame);
  h.Signature = r.dSignature;
  h.Version = r.nVersion;
  h.Bytes = r.nBytes;
  h.Records = r.nRecords;
  h.Handles = r.nHandles;
  h.Description = r.nDescription;
  h.PalEntries = r.nPalEntries;
  h.PixelFormat = r.cbPixelFormat;
  h.OpenGl = r.bOpenGL;
  h.DevicePixels[0] = r.szlDevice.cx;
  h.DevicePixels[1] = r.szlDevice.cy;
  h.DeviceMillimetres[0] = r.szlMillimeters.cx;
  h.DeviceMillimetres[1] = r.szlMillimeters.cy;
  h.DeviceMicrometres[0] = r.szlMicrometers.cx;
  h.DeviceMicrometres[1] = r.szlMicrometers.cy;
}

} // namespace

bool ReadEmf(std::string_view file, TEmfContents& contents, std::string& error) {
  contents = {};
  // libUEMF reads records in place; give it an aligned copy that it may not write.
  std::vector<std::uint32_t> words((file.size() + 3) / 4);
  std::memcpy(words.data(), file.data(), file.size());
  const char* base = reinterpret_cast<const char*>(words.data());
  TPlayer player(contents);
  std::size_t offset = 0;
  bool ended = false;
  while (offset < file.size()) {
    const std::string where = "record " + std::to_string(contents.Types.size() + 1) + " at byte " +
                              std::to_string(offset) + ": ";
    if (ended) {
      error = where + "a record after the end record";
      return false;
    }
    if (file.size() - offset < sizeof(U_EMR)) {
      error = where + "too short for a record";
      return false;
    }
    U_EMR emr;
    std::memcpy(&emr, base + offset, sizeof emr);
    if (emr.nSize < sizeof(U_EMR) || emr.nSize % 4 != 0 || emr.nSize > file.size() - offset) {
      error = where + "bad size " + std::to_string(emr.nSize);
      return false;
    }
    if (emr.iType < U_EMR_MIN || emr.iType > U_EMR_MAX) {
      error = where + "unknown type " + std::to_string(emr.iType);
      return false;
    }
    if (!U_emf_record_safe(base + offset)) {
      error = where + "libUEMF finds " + U_emr_names(emr.iType) + " unsafe";
      return false;
    }
    const bool first = contents.Types.empty();
    contents.Types.push_back(emr.iType);
    if (first != (emr.iType == U_EMR_HEADER)) {
      error = where + "the header must come first, and only there";
      return false;
    }
    if (first) {
      if (emr.nSize < sizeof(U_EMRHEADER)) {
        error = where + "a header without its extensions";
        return false;
      }
      ReadHeader(base + offset, contents.Header);
    } else if (emr.iType == U_EMR_EOF) {
      ended = true;
    } else if (!player.Play(base + offset, error)) {
      error = where + error;
      return false;
    }
    offset += emr.nSize;
  }
  if (!ended) {
    error = "no end record";
    return false;
  }
  if (contents.Header.Bytes != file.size() || contents.Header.Records != contents.Types.size()) {
    error = "the header counts " + std::to_string(contents.Header.Bytes) + " bytes and " +
            std::to_string(contents.Header.Records) + " records; the file has " +
            std::to_string(file.size()) + " and " + std::to_string(contents.Types.size());
    return false;
  }
  return true;
}

} // namespace lexi::test
