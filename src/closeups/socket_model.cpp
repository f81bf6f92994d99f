/*
 * Plays a press on a socket that can hold variant A or B of an item. The press reads the four
 * flags once, picks a case and runs that case's script from the row: pictures, views and sounds
 * change at once, while the flag writes, the chain, the item close-up and the button's return are
 * scheduled by name. The case travels in the ending of the scheduled name, so the later transition
 * need not decide again. All names of a row come from registerSocket, which has to run before the
 * row's button is pressed.
 */
#include "closeups/socket_model.h"

#include <string>

#include "core/variant_looks.h"

namespace kk::sockets {

// The socket is looked at before the hands. With A in the socket and B in hand the answer is
// SwapAtoB; with A in the socket and empty hands it is TakeA. Refuse is left for an empty socket
// and empty hands.
Case decide(bool socketA, bool socketB, bool heldA, bool heldB) {
  if (socketA && socketB) return Case::Nothing;
  if (socketA) {
    // Tested before heldB, so that A in the socket with both variants in hand gives Nothing: a
    // swap would set heldA over an A already held, and one of the two would vanish.
    if (heldA) return Case::Nothing;
    return heldB ? Case::SwapAtoB : Case::TakeA;
  }
  if (socketB) {
    // The mirror of the test above: a B already in hand rules out both the swap and the taking.
    if (heldB) return Case::Nothing;
    return heldA ? Case::SwapBtoA : Case::TakeB;
  }
  // A player holding both variants puts the plain copy, B, in and keeps the
  // treasure: were the socket to refuse, no socket of the item would ever
  // take either variant again and the great hall could never be opened.
  if (heldB) return Case::PutB;
  // Reached only when B is not in hand, so A goes in just when it is the one variant held.
  if (heldA) return Case::PutA;
  return Case::Refuse;
}

// Gives the method name ending for a case, such as A_ItemB for SwapAtoB: what lay in the socket,
// then what lies there afterwards. Refuse and Nothing have no entry, so only the six acting cases
// may be passed. The views point at string literals and stay valid after the return.
std::string_view ending(Endings style, Case c) {
  static constexpr std::string_view kMixed[kActingCases] = {"No_ItemA", "No_ItemB", "A_ItemB",
                                                           "B_ItemA",  "A_ItemNo", "B_ItemNo"};
  // Differs from the table above only in the two takes, NO for No.
  static constexpr std::string_view kUpper[kActingCases] = {"No_ItemA", "No_ItemB", "A_ItemB",
                                                           "B_ItemA",  "A_ItemNO", "B_ItemNO"};
  return (style == Endings::UpperNO ? kUpper : kMixed)[static_cast<int>(c)];
}

namespace {

constexpr Variant A = Variant::A;
constexpr Variant B = Variant::B;

// A swap is neither a put nor a take, and the code below relies on that: whatever fails both tests
// is handled as a swap.
constexpr bool isPut(Case c) { return c == Case::PutA || c == Case::PutB; }
constexpr bool isTake(Case c) { return c == Case::TakeA || c == Case::TakeB; }

// What a transition does to (socket A, socket B, held A, held B).
enum class Write : int8_t { Keep, Set, Clear };
// One row of the table below, in the order in which transition applies it.
struct FlagWrites {
  Write socketA, socketB, heldA, heldB;
};
// Indexed by Case, so the rows must keep the enum's order. Each row moves variants without making
// or losing one: A_ItemB clears socket A and sets held A, and at the same time sets socket B and
// clears held B.
constexpr FlagWrites kWrites[kActingCases] = {
    {Write::Set, Write::Keep, Write::Clear, Write::Keep},    // No_ItemA
    {Write::Keep, Write::Set, Write::Keep, Write::Clear},    // No_ItemB
    {Write::Clear, Write::Set, Write::Set, Write::Clear},    // A_ItemB
    {Write::Set, Write::Clear, Write::Clear, Write::Set},    // B_ItemA
    {Write::Clear, Write::Keep, Write::Set, Write::Keep},    // A_ItemNo
    {Write::Keep, Write::Clear, Write::Keep, Write::Set},    // B_ItemNo
};

// Keep leaves the flag as it is, which is not the same as writing false: a put of B must not touch
// a held A.
void apply(GameManager& gm, bool GameManager::* flag, Write w) {
  if (w != Write::Keep) gm.*flag = (w == Write::Set);
}

// A transition sets the four flags and hands the change to the item bar,
// whose refresh is also the save point. It reads no flag: the press already
// decided, and the transition runs even if its close-up has been closed.
void transition(GameManager& gm, const Row& row, Case c) {
  const FlagWrites& w = kWrites[static_cast<int>(c)];
  apply(gm, row.socketA, w.socketA);
  apply(gm, row.socketB, w.socketB);
  apply(gm, row.heldA, w.heldA);
  apply(gm, row.heldB, w.heldB);
  // A row that names no group here has no look to change at this point and goes straight to the
  // refresh.
  if (!row.transitionView.group.name.empty()) {
    // The look follows the ending, not the flags: the variant that went in.
    const TransitionView& tv = row.transitionView;
    // For a take both a and b are false, since nothing went in. For SwapBtoA only a is true.
    const bool a = c == Case::PutA || c == Case::SwapBtoA;
    const bool b = c == Case::PutB || c == Case::SwapAtoB;
    eachVariantLook(Looks{gm, tv.group}, a, b, tv.a, tv.b);
  }
  // Scheduled after the four writes, so that the refresh and the save find the finished state and
  // not half a swap.
  gm.schedule("UIItemIcon_Update", 0.1);
}

// Builds the name of the method that opens an item's close-up. Item 5 with B gives
// PushButton_UI_Item05B_ON and item 10 with A gives PushButton_UI_Item10A_ON; without the padding
// zero the single-digit items would miss their methods.
std::string itemCloseup(int item, Variant v) {
  std::string nn = (item < 10 ? "0" : "") + std::to_string(item);
  return "PushButton_UI_Item" + nn + (v == A ? "A_ON" : "B_ON");
}

// Shows or hides one variant's look in the room. A row may name up to two view groups, and both
// use the same slot number; a group with an empty name is skipped.
void setView(GameManager& gm, const Row& row, Variant v, bool shown) {
  const int slot = v == A ? row.viewA : row.viewB;
  for (Group g : {row.view, row.view2}) {
    if (g.name.empty()) continue;
    if (shown) gm.show(g, slot); else gm.hide(g, slot);
  }
}

// The result may be negative, which tells the Reenable step to schedule nothing; the button then
// stays hidden until something else brings it back.
double reenableDelay(const Row& row, Case c) {
  if (isPut(c)) return row.reenablePut;
  if (isTake(c)) return row.reenableTake;
  return row.reenableSwap;
}

// Carries out one step of a script. The step's own variant s.v says whose picture, view or sound
// is meant, while c is the case of the whole press: in a swap from A to B, steps for both variants
// occur.
void runStep(GameManager& gm, const Row& row, Case c, const Step& s) {
  // A tagged step is skipped when the row's quiet mask has the same bit, which lets rows share a
  // script and still drop a single sound.
  if (s.tag & row.quiet) return;
  const bool a = s.v == A;
  switch (s.op) {
    case Op::Transition: {
      // The name has to be put together exactly as registerSocket does it, from prefix and ending,
      // or the flags would never change after the pictures have.
      std::string name = std::string(row.prefix) + std::string(ending(row.endings, c));
      gm.schedule(name, isPut(c) ? row.putTransition : row.otherTransition);
      break;
    }
    case Op::ShowPic: gm.show(row.ui, a ? row.picA : row.picB); break;
    case Op::HidePic: gm.hide(row.ui, a ? row.picA : row.picB); break;
    case Op::ShowGoing: gm.show(row.ui, a ? row.goingA : row.goingB); break;
    case Op::Anim: {
      // The animation is optional: rows without one leave the handle's name empty.
      const Anim h = a ? row.animA : row.animB;
      if (!h.name.empty()) gm.clip(h);
      break;
    }
    case Op::Sound: gm.sound(ref::SE_UI, s.n); break;
    case Op::ShowView: setView(gm, row, s.v, true); break;
    case Op::HideView: setView(gm, row, s.v, false); break;
    // Scripts pass the variant that comes back to the player, so a swap from A to B opens the
    // close-up of A.
    case Op::ItemCloseup: gm.schedule(itemCloseup(row.item, s.v), 0.5); break;
    // Only the key box scripts use this step, so a row with that script needs both settle names
    // filled in.
    case Op::Settle: gm.schedule(a ? row.settleA : row.settleB, 1); break;
    case Op::Reenable: {
      const double d = reenableDelay(row, c);
      if (d >= 0) gm.schedule(row.reenabler, d);
      break;
    }
    case Op::Chain: {
      // A put starts the row's fill call and a take its empty call. A swap gets a blank Call and
      // starts nothing, because the socket is filled before and after it.
      const Call& call = isPut(c) ? row.fill : isTake(c) ? row.empty : Call{};
      // The unless flag is read now, at the press, not when the delayed call runs. A null unless
      // means no condition.
      if (!call.name.empty() && !(call.unless && gm.*call.unless)) gm.schedule(call.name, call.delay);
      break;
    }
    case Op::FirstTaking:
      // Stands use this step when A is taken. The flag is only ever set here, so later takings
      // change nothing.
      if (row.firstTaking) gm.*row.firstTaking = true;
      break;
  }
}

// The button stays hidden from the press until its re-enabler runs, so the
// socket cannot be pressed again before the transition of this press.
void press(GameManager& gm, const Row& row) {
  // Hidden before the case is known, so every way out of this function has to arrange the button's
  // return.
  gm.hide(row.ui, row.button);
  // The one place where a press reads the flags; the steps and the delayed transition all work
  // from this answer.
  const Case c = decide(gm.*row.socketA, gm.*row.socketB, gm.*row.heldA, gm.*row.heldB);
  switch (c) {
    case Case::Refuse:
      gm.sound(ref::SE_UI, se::ui::Refuse);
      gm.schedule(row.reenabler, 0.2);
      return;
    case Case::Nothing:
      // Nothing to do for a combination the invariant rules out (the variant
      // that lies here also in hand, or both flags set), but the button comes
      // back so that the socket stays usable once the flags are sorted out
      // (the repair rule, another socket).
      gm.schedule(row.reenabler, 0.2);
      return;
    default:
      // The steps run in one go, in script order; only what they schedule happens later.
      for (const Step& s : (*row.script)[static_cast<int>(c)]) runStep(gm, row, c, s);
  }
}

// Key boxes show the key going in at the press; a second later the settle
// call swaps in the picture of the key resting in place.
void settle(GameManager& gm, const Row& row, Variant v) {
  // The put sound comes here and not in the key box put scripts, so it is heard as the key comes
  // to rest. No flag is read: the picture appears even in a socket emptied meanwhile, so a row's
  // put and swap re-enable delays must leave this call time to run first.
  gm.sound(ref::SE_UI, v == A ? se::ui::PutAInBox : se::ui::PutB);
  gm.hide(row.ui, v == A ? row.goingA : row.goingB);
  gm.show(row.ui, v == A ? row.picA : row.picB);
}

// ---- Scripts, one per kind of socket ----

// Each sound of a step is an SE_UI entry.
using namespace se::ui;

// In this and every other script the transition comes first. A step that names no variant does not
// use one.
constexpr Step kEyePutA[] = {{Op::Transition}, {Op::ShowPic, A}, {Op::Anim, A}, {Op::Sound, A, PutA},
                             {Op::ShowView, A}, {Op::Reenable}, {Op::Chain}};
constexpr Step kEyePutB[] = {{Op::Transition}, {Op::ShowPic, B}, {Op::Anim, B}, {Op::Sound, B, PutB},
                             {Op::ShowView, B}, {Op::Reenable}, {Op::Chain}};
// Swaps leave out the chain step, as the socket never becomes empty.
constexpr Step kEyeSwapAB[] = {{Op::Transition}, {Op::HidePic, A}, {Op::ShowPic, B}, {Op::Anim, B},
                               {Op::Sound, B, PutB}, {Op::HideView, A}, {Op::ShowView, B}, {Op::Reenable}};
constexpr Step kEyeSwapBA[] = {{Op::Transition}, {Op::HidePic, B}, {Op::ShowPic, A}, {Op::Anim, A},
                               {Op::Sound, A, PutA}, {Op::ShowView, A}, {Op::HideView, B}, {Op::Reenable}};
constexpr Step kEyeTakeA[] = {{Op::Transition}, {Op::HidePic, A}, {Op::Sound, A, Take}, {Op::HideView, A},
                              {Op::Reenable}, {Op::Chain}};
constexpr Step kEyeTakeB[] = {{Op::Transition}, {Op::HidePic, B}, {Op::Sound, B, Take}, {Op::HideView, B},
                              {Op::Reenable}, {Op::Chain}};

// Unlike the eye's swap, this one also opens the close-up of the variant handed back and plays its
// pick-up sound.
constexpr Step kLeftSwapAB[] = {{Op::Transition}, {Op::HidePic, A},   {Op::ShowPic, B},     {Op::Anim, B},
                                {Op::Sound, B, PutB}, {Op::ItemCloseup, A}, {Op::Sound, A, PickUp}, {Op::HideView, A},
                                {Op::ShowView, B},  {Op::Reenable}};
constexpr Step kLeftSwapBA[] = {{Op::Transition}, {Op::ShowPic, A},   {Op::HidePic, B},     {Op::Anim, A},
                                {Op::Sound, A, PutA}, {Op::ItemCloseup, B}, {Op::Sound, B, PickUp}, {Op::ShowView, A},
                                {Op::HideView, B},  {Op::Reenable}};
// No chain step here, so a row with this script gets no empty call even if it names one.
constexpr Step kLeftTakeA[] = {{Op::Transition}, {Op::HidePic, A}, {Op::ItemCloseup, A}, {Op::Sound, A, PickUp},
                               {Op::HideView, A},  {Op::Reenable}};
constexpr Step kLeftTakeB[] = {{Op::Transition}, {Op::HidePic, B}, {Op::ItemCloseup, B}, {Op::Sound, B, PickUp},
                               {Op::HideView, B},  {Op::Reenable}};

constexpr Step kStandSwapAB[] = {{Op::Transition}, {Op::HidePic, A},  {Op::ShowPic, B},      {Op::Anim, B},
                                 {Op::Sound, B, PutB}, {Op::Sound, A, PickUp}, {Op::ItemCloseup, A}, {Op::HideView, A},
                                 {Op::ShowView, B},  {Op::Reenable}};
constexpr Step kStandSwapBA[] = {{Op::Transition}, {Op::ShowPic, A},  {Op::Anim, A},         {Op::HidePic, B},
                                 {Op::Sound, A, PutA}, {Op::Sound, B, PickUp}, {Op::ItemCloseup, B}, {Op::ShowView, A},
                                 {Op::HideView, B},  {Op::Reenable}};
// The only script with the FirstTaking step; taking B from a stand records nothing.
constexpr Step kStandTakeA[] = {{Op::Transition},    {Op::HidePic, A},   {Op::Sound, A, Take}, {Op::Sound, A, PickUp},
                                {Op::ItemCloseup, A}, {Op::HideView, A}, {Op::Reenable},     {Op::FirstTaking}};
constexpr Step kStandTakeB[] = {{Op::Transition},    {Op::HidePic, B},   {Op::Sound, B, Take}, {Op::Sound, B, PickUp},
                                {Op::ItemCloseup, B}, {Op::HideView, B}, {Op::Reenable}};

// No sound at the press: the going picture is shown first, and settle adds the sound and the
// resting picture.
constexpr Step kKeyPutA[] = {{Op::Transition}, {Op::ShowGoing, A}, {Op::Settle, A}, {Op::Reenable}, {Op::Chain}};
constexpr Step kKeyPutB[] = {{Op::Transition}, {Op::ShowGoing, B}, {Op::Settle, B}, {Op::Reenable}, {Op::Chain}};
// The put sound plays at the press and again when the key settles, unless the row sets
// kQuietSwapIn, which leaves only the later one.
constexpr Step kKeySwapAB[] = {{Op::Transition}, {Op::HidePic, A}, {Op::ShowGoing, B}, {Op::Settle, B},
                               {Op::Sound, B, PutB, kQuietSwapIn}, {Op::Reenable}};
constexpr Step kKeySwapBA[] = {{Op::Transition}, {Op::HidePic, B}, {Op::ShowGoing, A}, {Op::Settle, A},
                               {Op::Sound, A, PutA, kQuietSwapIn}, {Op::Reenable}};
constexpr Step kKeyTakeA[] = {{Op::Transition}, {Op::HidePic, A}, {Op::Sound, A, Take}, {Op::Reenable}, {Op::Chain}};
constexpr Step kKeyTakeB[] = {{Op::Transition}, {Op::HidePic, B}, {Op::Sound, B, Take}, {Op::Reenable}, {Op::Chain}};

// Hides the other variant's view as well, so the wall ends up with just one view even if a stale
// one was showing.
constexpr Step kTopPutA[] = {{Op::Transition}, {Op::ShowPic, A}, {Op::Anim, A}, {Op::Sound, A, PutA},
                             {Op::ShowView, A}, {Op::HideView, B}, {Op::Reenable}, {Op::Chain}};
constexpr Step kTopPutB[] = {{Op::Transition}, {Op::ShowPic, B}, {Op::Anim, B}, {Op::Sound, B, PutB},
                             {Op::HideView, A}, {Op::ShowView, B}, {Op::Reenable}, {Op::Chain}};
constexpr Step kTopSwapAB[] = {{Op::Transition}, {Op::HidePic, A},  {Op::ShowPic, B},   {Op::Anim, B},
                               {Op::Sound, B, PutB}, {Op::Sound, A, PickUp}, {Op::HideView, A}, {Op::ShowView, B},
                               {Op::ItemCloseup, A}, {Op::Reenable}};
constexpr Step kTopSwapBA[] = {{Op::Transition}, {Op::HidePic, B},  {Op::ShowPic, A},   {Op::Anim, A},
                               {Op::Sound, A, PutA}, {Op::Sound, B, PickUp}, {Op::ShowView, A}, {Op::HideView, B},
                               {Op::ItemCloseup, B}, {Op::Reenable}};
// Both views are hidden, whichever variant was taken.
constexpr Step kTopTakeA[] = {{Op::Transition}, {Op::HidePic, A}, {Op::Sound, A, Take}, {Op::HideView, A},
                              {Op::HideView, B}, {Op::Reenable},  {Op::Chain}};
constexpr Step kTopTakeB[] = {{Op::Transition}, {Op::HidePic, B}, {Op::Sound, B, Take}, {Op::HideView, A},
                              {Op::HideView, B}, {Op::Reenable},  {Op::Chain}};

// Offering scripts have no picture steps: the view alone shows what lies in the socket.
constexpr Step kOfferPutA[] = {{Op::Transition}, {Op::Sound, A, PutA}, {Op::ShowView, A}, {Op::Anim, A},
                               {Op::Reenable}, {Op::Chain}};
constexpr Step kOfferPutB[] = {{Op::Transition}, {Op::Sound, B, PutB}, {Op::ShowView, B}, {Op::Anim, B},
                               {Op::Reenable}, {Op::Chain}};
constexpr Step kOfferSwapAB[] = {{Op::Transition}, {Op::Sound, B, PutB},    {Op::HideView, A}, {Op::ShowView, B},
                                 {Op::Anim, B},      {Op::ItemCloseup, A}, {Op::Sound, A, PickUp}, {Op::Reenable}};
constexpr Step kOfferSwapBA[] = {{Op::Transition}, {Op::Sound, A, PutA},    {Op::ShowView, A}, {Op::HideView, B},
                                 {Op::Anim, A},      {Op::ItemCloseup, B}, {Op::Sound, B, PickUp}, {Op::Reenable}};
constexpr Step kOfferTakeA[] = {{Op::Transition}, {Op::Sound, A, Take}, {Op::HideView, A}, {Op::ItemCloseup, A},
                                {Op::Sound, A, PickUp},  {Op::Reenable},   {Op::Chain}};
// The pick-up sound carries a tag, so a row can silence it for B; the taking of A has no such tag.
constexpr Step kOfferTakeB[] = {{Op::Transition},  {Op::Sound, B, Take}, {Op::HideView, B}, {Op::ItemCloseup, B},
                                {Op::Sound, B, PickUp, kQuietTakeBGive},    {Op::Reenable},    {Op::Chain}};

// Like the offering, this kind shows its variant through the view only. A put by A uses the sound
// PutAInBox, the same one settle plays for A.
constexpr Step kBoxPutA[] = {{Op::Transition}, {Op::ShowView, A}, {Op::Anim, A}, {Op::Sound, A, PutAInBox}, {Op::Chain},
                             {Op::Reenable}};
constexpr Step kBoxPutB[] = {{Op::Transition}, {Op::ShowView, B}, {Op::Anim, B}, {Op::Sound, B, PutB}, {Op::Chain},
                             {Op::Reenable}};
constexpr Step kBoxSwapAB[] = {{Op::Transition}, {Op::HideView, A}, {Op::ShowView, B}, {Op::Anim, B},
                               {Op::Sound, B, PutB}, {Op::Reenable}};
constexpr Step kBoxSwapBA[] = {{Op::Transition}, {Op::ShowView, A}, {Op::HideView, B}, {Op::Anim, A},
                               {Op::Sound, A, PutAInBox}, {Op::Reenable}};
constexpr Step kBoxTakeA[] = {{Op::Transition}, {Op::HideView, A}, {Op::Sound, A, Take}, {Op::Chain}, {Op::Reenable}};
constexpr Step kBoxTakeB[] = {{Op::Transition}, {Op::HideView, B}, {Op::Sound, B, Take}, {Op::Chain}, {Op::Reenable}};

}  // namespace

// Case order: PutA, PutB, SwapAtoB, SwapBtoA, TakeA, TakeB.
const Script kEyeScript = {kEyePutA, kEyePutB, kEyeSwapAB, kEyeSwapBA, kEyeTakeA, kEyeTakeB};
// A left wall starts no chain, so its puts are the eye's (whose chain step finds none).
const Script kLeftWallScript = {kEyePutA, kEyePutB, kLeftSwapAB, kLeftSwapBA, kLeftTakeA, kLeftTakeB};
// Stands share the eye's put steps, so a change to those reaches the eyes, the left walls and the
// stands together.
const Script kStandScript = {kEyePutA, kEyePutB, kStandSwapAB, kStandSwapBA, kStandTakeA, kStandTakeB};
const Script kKeyBoxScript = {kKeyPutA, kKeyPutB, kKeySwapAB, kKeySwapBA, kKeyTakeA, kKeyTakeB};
const Script kTopWallScript = {kTopPutA, kTopPutB, kTopSwapAB, kTopSwapBA, kTopTakeA, kTopTakeB};
const Script kOfferingScript = {kOfferPutA, kOfferPutB, kOfferSwapAB, kOfferSwapBA, kOfferTakeA, kOfferTakeB};
const Script kBoxRoomScript = {kBoxPutA, kBoxPutB, kBoxSwapAB, kBoxSwapBA, kBoxTakeA, kBoxTakeB};

// Adds all the methods of one socket: the press, the six transitions, the re-enabler and, where
// named, the settle calls. The lambdas keep a reference to the row, so it must outlive them and
// must not be a temporary.
void registerSocket(GameManager& gm, const Row& row) {
  gm.registerMethod(std::string(row.handler), [&gm, &row] { press(gm, row); });
  for (int i = 0; i < kActingCases; ++i) {
    // Relies on the acting cases being numbered from 0 without gaps, with Refuse and Nothing after
    // them.
    const Case c = static_cast<Case>(i);
    gm.registerMethod(std::string(row.prefix) + std::string(ending(row.endings, c)),
                      [&gm, &row, c] { transition(gm, row, c); });
  }
  // Shows the button without looking at any flag; the next press sorts out what is possible then.
  gm.registerMethod(std::string(row.reenabler), [&gm, &row] { gm.show(row.ui, row.button); });
  // Rows of other kinds leave the settle names empty, and no method is registered under an empty
  // name.
  if (!row.settleA.empty()) gm.registerMethod(std::string(row.settleA), [&gm, &row] { settle(gm, row, A); });
  if (!row.settleB.empty()) gm.registerMethod(std::string(row.settleB), [&gm, &row] { settle(gm, row, B); });
}

}  // namespace kk::sockets
