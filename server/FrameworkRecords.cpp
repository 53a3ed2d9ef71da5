/*
 * Converts the framework records to and from byte streams, with one writer and one reader for each
 * record. A writer and its reader form a pair: nothing in the body names a field, so both must
 * list the same fields in the same order and with the same widths. Numbers go through the stream
 * operators and Pull, character arrays through WriteField and ReadField. The operators share no
 * state beyond the stream, and each hands it back so that calls can be chained. Apart from the
 * optional tail of msgPlayerData, a reader expects every field to be there, and it leaves bytes
 * behind the last field unread.
 */
#include "server/FrameworkRecords.h"

#include "server/RecordFields.h"

// The longest body is 341 bytes: 19 for the seven numbers, 1 + 63 for Title and 3 + 255 for Text,
// whose length prefix can grow to three bytes.
bostream& operator<<(bostream& out, const msgMessageBox& rec) {
  out << rec.BrandID << rec.NumberID << rec.Method << rec.Style << rec.Action << rec.Delay
      << rec.Color;
  WriteField(out, rec.Title);
  WriteField(out, rec.Text);
  return out;
}

bistream& operator>>(bistream& in, msgMessageBox& rec) {
  // Clearing first also means that a read which throws halfway leaves zeros, not values of an
  // earlier message, in the fields it did not reach.
  rec = msgMessageBox{};
  // The type given to Pull decides how many bytes are consumed, so it has to follow the field's
  // type in the header. Were Delay pulled as a short, Color would start two bytes too early and
  // everything behind it would shift. Values are assigned because fields of a packed record can
  // lie at odd addresses, as Delay does at offset 11.
  rec.BrandID = Pull<unsigned int>(in);
  rec.NumberID = Pull<unsigned int>(in);
  rec.Method = Pull<unsigned char>(in);
  rec.Style = Pull<unsigned char>(in);
  rec.Action = Pull<unsigned char>(in);
  rec.Delay = Pull<int>(in);
  rec.Color = Pull<unsigned int>(in);
  ReadField(in, rec.Title);
  ReadField(in, rec.Text);
  return in;
}

// Without strings the body has a fixed length, here 4 + 4 + 4 x 2 = 16 bytes, equal to the size of
// the record.
bostream& operator<<(bostream& out, const msgTableData& rec) {
  return out << rec.GameID << rec.RoomID << rec.TableID << rec.RoomMode << rec.PlayType
             << rec.Reserved;
}

bistream& operator>>(bistream& in, msgTableData& rec) {
  rec = msgTableData{};
  rec.GameID = Pull<unsigned int>(in);
  rec.RoomID = Pull<unsigned int>(in);
  rec.TableID = Pull<short>(in);
  rec.RoomMode = Pull<short>(in);
  rec.PlayType = Pull<short>(in);
  rec.Reserved = Pull<short>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgPlayerItem& rec) {
  // The count travels as its own byte and is not derived from the two strings, so whoever fills
  // the record has to keep the three in step.
  out << rec.ItemCount;
  WriteField(out, rec.ItemKinds);
  WriteField(out, rec.ItemValues);
  return out;
}

bistream& operator>>(bistream& in, msgPlayerItem& rec) {
  rec = msgPlayerItem{};
  rec.ItemCount = Pull<unsigned char>(in);
  ReadField(in, rec.ItemKinds);
  ReadField(in, rec.ItemValues);
  return in;
}

bostream& operator<<(bostream& out, const msgPlayerData& rec) {
  // The writer sends the whole record every time, including the tail that the reader treats as
  // optional.
  out << rec.BrandID << rec.NumberID;
  // Strings take only their length plus the prefix, so fields behind them have no fixed offset: a
  // NickName of 5 characters occupies 6 bytes, not 64.
  WriteField(out, rec.NickName);
  WriteField(out, rec.PTNumberID);
  out << rec.Sex << rec.VipID << rec.BankRich << rec.Right << rec.Charm << rec.Contribution
      << rec.YuanBao << rec.Family << rec.FamilyDatePower << rec.FaceID << rec.PlayTypeScore
      << rec.GameRich << rec.GameScore << rec.GameDou << rec.GameExp << rec.Win << rec.Lose
      << rec.Draw << rec.Escape << rec.State << rec.Seat << rec.ClientEntered << rec.IP;
  WriteField(out, rec.IPName);
  return out << rec.NetSpeed << rec.ClientType << rec.HardWareFlag << rec.LeftBreakCount
             << rec.Robot << rec.Anonymity;
}

bistream& operator>>(bistream& in, msgPlayerData& rec) {
  // A tail field the sender left out stays 0 or empty, which cannot be told apart from one sent
  // with that value.
  rec = msgPlayerData{};
  rec.BrandID = Pull<unsigned int>(in);
  rec.NumberID = Pull<unsigned int>(in);
  ReadField(in, rec.NickName);
  ReadField(in, rec.PTNumberID);
  rec.Sex = Pull<unsigned char>(in);
  rec.VipID = Pull<int>(in);
  rec.BankRich = Pull<long long>(in);
  rec.Right = Pull<int>(in);
  rec.Charm = Pull<int>(in);
  rec.Contribution = Pull<int>(in);
  rec.YuanBao = Pull<int>(in);
  rec.Family = Pull<unsigned int>(in);
  rec.FamilyDatePower = Pull<short>(in);
  rec.FaceID = Pull<unsigned int>(in);
  rec.PlayTypeScore = Pull<long long>(in);
  rec.GameRich = Pull<long long>(in);
  rec.GameScore = Pull<long long>(in);
  rec.GameDou = Pull<long long>(in);
  rec.GameExp = Pull<int>(in);
  rec.Win = Pull<int>(in);
  rec.Lose = Pull<int>(in);
  rec.Draw = Pull<int>(in);
  rec.Escape = Pull<int>(in);
  rec.State = Pull<short>(in);
  // Seat is the last required field. With both strings empty the body up to here is 8 + 2 + 95 =
  // 105 bytes, and a shorter one throws instead of returning early.
  rec.Seat = Pull<short>(in);
  // Older senders stop early: each later field is read only while the body
  // still holds it, and the first one missing ends the record.
  if (in.avail() < 4) return in;
  // Each check asks for the width of the next field alone. With 10 bytes left, ClientEntered and
  // IP take 8 and an empty IPName takes 1; the last byte is too little for NetSpeed, so that field
  // and all later ones stay 0.
  rec.ClientEntered = Pull<int>(in);
  if (in.avail() < 4) return in;
  rec.IP = Pull<unsigned int>(in);
  if (in.avail() < 1) return in;
  // The check above covers only the length prefix. A prefix that promises more characters than the
  // body holds still throws.
  ReadField(in, rec.IPName);
  if (in.avail() < 2) return in;
  rec.NetSpeed = Pull<short>(in);
  if (in.avail() < 4) return in;
  rec.ClientType = Pull<int>(in);
  if (in.avail() < 4) return in;
  rec.HardWareFlag = Pull<int>(in);
  if (in.avail() < 4) return in;
  rec.LeftBreakCount = Pull<int>(in);
  if (in.avail() < 4) return in;
  rec.Robot = Pull<int>(in);
  if (in.avail() < 1) return in;
  rec.Anonymity = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgPlayerDataEx& rec) {
  return out << rec.BrandID << rec.NumberID << rec.PlayState;
}

bistream& operator>>(bistream& in, msgPlayerDataEx& rec) {
  rec = msgPlayerDataEx{};
  rec.BrandID = Pull<unsigned int>(in);
  rec.NumberID = Pull<unsigned int>(in);
  rec.PlayState = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgPlayerEnter& rec) {
  return out << rec.BrandID << rec.NumberID << rec.Relink;
}

// This body has the same 9-byte layout as msgPlayerDataEx, so only the packet type tells the two
// apart.
bistream& operator>>(bistream& in, msgPlayerEnter& rec) {
  rec = msgPlayerEnter{};
  rec.BrandID = Pull<unsigned int>(in);
  rec.NumberID = Pull<unsigned int>(in);
  rec.Relink = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgPlayerLeave& rec) {
  out << rec.BrandID << rec.NumberID;
  // At most 63 characters fit beside the closing zero, which gives 8 + 1 + 63 = 72 bytes.
  WriteField(out, rec.Reason);
  return out;
}

bistream& operator>>(bistream& in, msgPlayerLeave& rec) {
  rec = msgPlayerLeave{};
  rec.BrandID = Pull<unsigned int>(in);
  rec.NumberID = Pull<unsigned int>(in);
  ReadField(in, rec.Reason);
  return in;
}

bostream& operator<<(bostream& out, const msgPlayerStart& rec) {
  return out << rec.BrandID << rec.NumberID << rec.Value;
}

bistream& operator>>(bistream& in, msgPlayerStart& rec) {
  rec = msgPlayerStart{};
  rec.BrandID = Pull<unsigned int>(in);
  rec.NumberID = Pull<unsigned int>(in);
  rec.Value = Pull<unsigned int>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgPlayerTimer& rec) {
  return out << rec.BrandID << rec.NumberID << rec.Seconds << rec.Value1 << rec.Value2;
}

bistream& operator>>(bistream& in, msgPlayerTimer& rec) {
  rec = msgPlayerTimer{};
  rec.BrandID = Pull<unsigned int>(in);
  rec.NumberID = Pull<unsigned int>(in);
  rec.Seconds = Pull<unsigned int>(in);
  rec.Value1 = Pull<unsigned int>(in);
  rec.Value2 = Pull<unsigned int>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgStarted& rec) { return out << rec.Value; }

bistream& operator>>(bistream& in, msgStarted& rec) {
  rec = msgStarted{};
  rec.Value = Pull<unsigned int>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgEnding& rec) { return out << rec.EndKind; }

bistream& operator>>(bistream& in, msgEnding& rec) {
  rec = msgEnding{};
  rec.EndKind = Pull<unsigned int>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgQueryAction& rec) {
  return out << rec.TargetBrandID << rec.TargetNumberID << rec.AskerBrandID << rec.AskerNumberID
             << rec.QueryKind << rec.Value;
}

bistream& operator>>(bistream& in, msgQueryAction& rec) {
  rec = msgQueryAction{};
  rec.TargetBrandID = Pull<unsigned int>(in);
  rec.TargetNumberID = Pull<unsigned int>(in);
  rec.AskerBrandID = Pull<unsigned int>(in);
  rec.AskerNumberID = Pull<unsigned int>(in);
  rec.QueryKind = Pull<unsigned int>(in);
  rec.Value = Pull<unsigned int>(in);
  return in;
}

// The asker's pair comes first here but second in msgQueryAction, so an answer built from a query
// has to move the pair, not copy the leading fields.
bostream& operator<<(bostream& out, const msgReplyAction& rec) {
  return out << rec.AskerBrandID << rec.AskerNumberID << rec.AnswerBrandID << rec.AnswerNumberID
             << rec.QueryKind << rec.Answer;
}

bistream& operator>>(bistream& in, msgReplyAction& rec) {
  rec = msgReplyAction{};
  rec.AskerBrandID = Pull<unsigned int>(in);
  rec.AskerNumberID = Pull<unsigned int>(in);
  rec.AnswerBrandID = Pull<unsigned int>(in);
  rec.AnswerNumberID = Pull<unsigned int>(in);
  rec.QueryKind = Pull<unsigned int>(in);
  rec.Answer = Pull<unsigned int>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgReplyActionSetup& rec) {
  return out << rec.SetupKind << rec.Value;
}

bistream& operator>>(bistream& in, msgReplyActionSetup& rec) {
  rec = msgReplyActionSetup{};
  rec.SetupKind = Pull<unsigned int>(in);
  rec.Value = Pull<unsigned int>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgVideoLoginData& rec) {
  // ServerPort stands between strings, so its position depends on the length of ServerAddr. The
  // longest body is 32 + 4 + 50 + 20 + 4 = 110 bytes, each string trading its closing zero for a
  // one-byte prefix.
  WriteField(out, rec.ServerAddr);
  out << rec.ServerPort;
  WriteField(out, rec.UserID);
  WriteField(out, rec.Password);
  return out << rec.VideoRoomID;
}

bistream& operator>>(bistream& in, msgVideoLoginData& rec) {
  rec = msgVideoLoginData{};
  ReadField(in, rec.ServerAddr);
  rec.ServerPort = Pull<unsigned int>(in);
  ReadField(in, rec.UserID);
  ReadField(in, rec.Password);
  rec.VideoRoomID = Pull<unsigned int>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgVideoID& rec) {
  return out << rec.BrandID << rec.NumberID << rec.VideoID << rec.Flag;
}

bistream& operator>>(bistream& in, msgVideoID& rec) {
  rec = msgVideoID{};
  rec.BrandID = Pull<unsigned int>(in);
  rec.NumberID = Pull<unsigned int>(in);
  rec.VideoID = Pull<unsigned int>(in);
  rec.Flag = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgShowBtn& rec) { return out << rec.Flags; }

bistream& operator>>(bistream& in, msgShowBtn& rec) {
  rec = msgShowBtn{};
  rec.Flags = Pull<unsigned char>(in);
  return in;
}

bostream& operator<<(bostream& out, const msgAdUrl& rec) {
  out << rec.Kind;
  // A Url of 255 characters needs a three-byte prefix, hence 1 + 3 + 255 = 259 bytes, two more
  // than the record itself.
  WriteField(out, rec.Url);
  return out;
}

bistream& operator>>(bistream& in, msgAdUrl& rec) {
  rec = msgAdUrl{};
  rec.Kind = Pull<unsigned char>(in);
  ReadField(in, rec.Url);
  return in;
}

bostream& operator<<(bostream& out, const msgBtnToRoom& rec) {
  WriteField(out, rec.Text);
  return out;
}

bistream& operator>>(bistream& in, msgBtnToRoom& rec) {
  rec = msgBtnToRoom{};
  ReadField(in, rec.Text);
  return in;
}

// The single byte in front puts PhraseNo at offset 1; the body is always 1 + 3 x 4 + 2 = 15 bytes.
bostream& operator<<(bostream& out, const msgTalkMsg& rec) {
  return out << rec.TalkKind << rec.PhraseNo << rec.BrandID << rec.NumberID << rec.TalkValue;
}

bistream& operator>>(bistream& in, msgTalkMsg& rec) {
  rec = msgTalkMsg{};
  rec.TalkKind = Pull<unsigned char>(in);
  rec.PhraseNo = Pull<unsigned int>(in);
  rec.BrandID = Pull<unsigned int>(in);
  rec.NumberID = Pull<unsigned int>(in);
  rec.TalkValue = Pull<short>(in);
  return in;
}
