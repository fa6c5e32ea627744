/*
 * Holds every text pair in one table indexed by the numeric value of Txt, one row per enumerator
 * in declaration order. text picks the Japanese or English half of a row. tr takes the language
 * from the game's options. trEnglish runs the lookup the other way for callers that hold only the
 * English wording, and allTexts hands out the whole table with its length. Each row's two halves
 * are format strings for the same printf-style call, so they must take the same arguments in kind
 * and count. The lunge row's Japanese uses the positional %2$s and %1$s so it can name the two
 * buttons in the other order.
 */
#include "shell/texts.h"

#include <cstring>
#include <iterator>

#include "shell/game.h"

namespace morvu {
namespace {

// Indexed by Txt; the Japanese texts of the shop, the panel and KEY CONFIG are
// the game's own and stay exactly as they are.
constexpr TextPair kTexts[] = {
    {"キャンセル、攻撃", "Cancel, attack"},
    {"決定、ジャンプ", "Confirm, jump"},
    {"スキル", "Skill"},
    {"設定初期化", "Reset to defaults"},
    {"確定", "Save and leave"},
    {"%s", "%s"},
    {"%s キー", "%s key"},
    {"なし", "none"},
    {"移動", "Moves"},
    {"下", "Down"},
    {"左", "Left"},
    {"右", "Right"},
    {"上", "Up"},
    {"キーボード", "Keyboard"},
    {"ボタン%d", "Button %d"},
    {"キーを押してください", "Press a key"},

    {"装備", "Equipment"},
    {"武器", "Weapon"},
    {" 鎧", "Armour"},
    {" 盾", "Shield"},
    {"アクセサリ", "Accessory"},

    {" 杖  鈍器", "Maces, staves"},
    {"　　鎧", "   Armour"},
    {"　　盾", "   Shields"},
    {"アクセサリ", "Accessories"},
    {"    本", "   Books"},
    {"    爪", "   Claws"},
    {"ステータス上昇", "Bonuses"},
    {"価格", "Price"},
    {"%sを下取りして", "Trade in the %s"},
    {"%sを", "and buy the %s"},
    {"%d Rumaで購入します", "for %d Ruma?"},
    {"はい　　　　　　いいえ", "Yes              No"},
    {"はい", "Yes"},
    {"いいえ", "No"},
    {"Ruma が足りません", "Not enough Ruma"},
    {"宝箱: %d Ruma を手に入れた", "Chest: %d Ruma"},
    {"宝箱: 最大HPが %d 上がった", "Chest: max HP +%d"},
    {"宝箱: 最大SPが %d 上がった", "Chest: max SP +%d"},
    {"ひみつ", "Secrets"},
    {"野原", "Fields"},
    {"地下", "Caves"},
    {"海辺", "Coast"},
    {"雪原", "Snow"},
    {"(失うもの: %s)", "(given up: %s)"},
    {"差額の %d Ruma は戻りません", "the %d Ruma left over are not paid back"},

    {"ボタンの設定を config.dat に保存できませんでした。ゲームを終えるまで有効です。",
     "The buttons could not be saved into config.dat; they apply until the game ends."},
    {"ギャラリーを savedata/sys.dat に保存できませんでした。",
     "The gallery could not be saved into savedata/sys.dat."},
    {"オプションを options.txt に保存できませんでした。ゲームを終えるまで有効です。",
     "The options could not be saved into options.txt; they apply until the game ends."},
    {"ゲームを savedata/file%d.dat に保存できませんでした。前のセーブはそのまま残っています。",
     "The game could not be saved into savedata/file%d.dat; the previous save is kept."},
    {"savedata/file%d.dat は読み込めませんでした: %s。\nもう一度選ぶと新しいゲームになり、古いファイルは file%d.dat.bad として残ります。",
     "savedata/file%d.dat was not loaded: %s.\nChoose it again for a new game; the old file is kept as file%d.dat.bad."},
    {"savedata/file%d.dat は読み込めませんでした: %s。\nもう一度選ぶとバックアップ (LV %d) を使い、古いファイルは file%d.dat.bad として残ります。",
     "savedata/file%d.dat was not loaded: %s.\nChoose it again for its backup (LV %d); the old file is kept as file%d.dat.bad."},
    {"savedata/file%d.dat を別名にできませんでした。スロットはそのままです。",
     "savedata/file%d.dat could not be moved aside; the slot is left as it is."},

    {"オプション", "Options"},
    {"音楽の音量", "Music volume"},
    {"効果音の音量", "Effects volume"},
    {"画面の拡大", "Window scale"},
    {"フルスクリーン", "Full screen"},
    {"垂直同期", "Vertical sync"},
    {"非アクティブ時に一時停止", "Pause in background"},
    {"言語", "Language"},
    {"操作方法", "Controls"},
    {"戻る", "Back"},
    {"フィット", "Fit"},
    {"オン", "On"},
    {"オフ", "Off"},
    {"日本語", "English"},

    {"操作方法", "Controls"},
    {"%s で歩く", "%s walk"},
    {"%s ジャンプ(長押しで高く)", "%s jump (hold to jump higher)"},
    {"%s 攻撃(続けて押すと連続攻撃、向きを押すと最後まで)", "%s attack (again for a combo; hold the way she faces for all four)"},
    {"%2$s を押しながら %1$s で突進", "%s + %s: lunge"},
    {"空中で %s 空中攻撃", "%s in the air: air strike"},
    {"店の人の前で %s", "%s at a shopkeeper: the shop"},
    {"%s 回復", "%s heal"},
    {"%s と %s 祝福", "%s + %s: blessing"},
    {"%s と %s ホーリーライト", "%s + %s: holy light"},
    {"%s しゃがんで休む(早く回復)", "%s crouch to rest (heals faster)"},
    {"%s メニュー", "%s menu"},
    {"%s で閉じる", "%s close"},

    {"%s でスタート", "Press %s to start"},
    {" または ", " or "},

    {"封印が道を閉ざしている。地下と海岸の主を倒すと開く。",
     "A seal bars the way. It opens once the lords of the underground and the coast have fallen."},
    {"骸骨の王が倒れるまで、この先への道は開かない。", "The way on stays sealed until the skeleton lord falls."},
    {"扉は閉ざされている。狼の王を倒せ。", "The door is sealed. Beat the wolf lord to pass."},
    {"封印がひとつ解けた。", "A seal is broken."},
    {"聖なる光は大きな敵に何度も当たり、INT で強くなる。主は近づいた者だけを打つ。",
     "The holy light strikes a large foe many times, and INT makes it stronger. Lords strike only those close by."},

    {"別のスロットのファイルです", "it belongs to another slot"},
    {"ステージ番号が不明です", "its stage number is unknown"},
    {"レベルが範囲外です", "its level is out of range"},
    {"HP か SP が範囲外です", "its HP or SP are out of range"},
    {"ステータスが範囲外です", "its statistics are out of range"},
    {"経験値、ポイントか所持金が範囲外です", "its experience, points or money are out of range"},
    {"装備が不明です", "its equipment is unknown"},
    {"難易度が範囲外です", "its difficulty is out of range"},
    {"開始位置が範囲外です", "its entry position is out of range"},
    {"ファイルがありません", "it is missing"},
    {"ファイルが短すぎます", "it is too short"},
    {"セーブファイルより長いファイルです", "it is longer than a save file"},
    {"進行状況が範囲外です", "its progress is out of range"},

    {"町に戻りますか?", "Go back to the town?"},
    {"セーブしてタイトルに戻りますか?", "Save and leave for the title?"},
    {"目的: %s", "Goal: %s"},
    {"次の目標: %s", "Next: %s"},
    {"ステージ %d/%d", "stages %d/%d"},
    {"ボス %d/%d", "lords %d/%d"},
    {"%s で戻る", "%s back"},
    {"地下のコウモリの王を倒す", "Beat the bat lord of the underground"},
    {"地下墓所の主を倒す", "Beat the lord of the crypt"},
    {"港の長老マンドレイクを倒す", "Beat the elder mandrake of the harbour"},
    {"沼の巨人を倒す", "Beat the giant of the marsh"},
    {"雪原の骸骨王を倒す", "Beat the skeleton lord of the snowfields"},
    {"雪原の狼王を倒す", "Beat the wolf lord of the snowfields"},
    {"雪原の果ての扉を開く", "Open the door at the far end of the snowfields"},
    {"町と草原", "The town and its fields"},
    {"地下", "The underground"},
    {"海岸", "The coast"},
    {"雪原", "The snowfields"},
    {"町の東西から", "east and west of the town"},
    {"ステージ22の下から", "down from stage 22"},
    {"町の西の門から", "through the town's west arch"},
    {"町の東の門から", "through the town's east arch"},
    {"強者向け (LV%d~)", "for the strong (LV %d+)"},
    {"%s ステージ%d  %s", "%s, stage %d, %s"},
    {"  %d時間%02d分", ", %d:%02d played"},
    {"コスト", "cost"},
};

// This catches a missing or extra row at compile time but not two rows swapped. A new text must be
// placed in the table at the same position as its enumerator, or every later id shows the wrong
// words.
static_assert(std::size(kTexts) == size_t(Txt::kCount), "one pair of texts for every Txt");

}  // namespace

const char* text(Language language, Txt id) {
  // id must be a real text, below Txt::kCount; the index is not checked here.
  const TextPair& t = kTexts[size_t(id)];
  // Any language other than Japanese gets the English half.
  return language == Language::Japanese ? t.ja : t.en;
}

// The result points into the static table, so a caller may keep it past the frame.
const char* tr(const Game& game, Txt id) { return text(game.options.language, id); }

// This searches the whole table on every call. Some English texts occur in more than one row, such
// as "Controls" for OptControls and CardTitle. The first match wins, so its row decides the
// Japanese returned.
const char* trEnglish(const Game& game, const char* english) {
  for (const TextPair& t : kTexts)
    if (std::strcmp(t.en, english) == 0) return game.options.language == Language::Japanese ? t.ja : t.en;
  return english;
}

// count is set from Txt::kCount, which the static_assert ties to the table's real length.
const TextPair* allTexts(int& count) {
  count = int(Txt::kCount);
  return kTexts;
}

}  // namespace morvu
