/*
 * Bakes small asset folders and reads lengths, parts and variants back from the pack's metadata,
 * while the helpers for readings, tones, fillers and levels are called directly. Files add up
 * within a test: a second write to a path replaces the first, and a recording written once still
 * counts at the next bake. bake() gives a pack to look into, tryBake() a list of complaints that
 * is empty when all is well.
 */
#include <cmath>

#include "BakeTest.h"
#include "bake/Voice.h"

namespace lumo::bake {
namespace {

using SoundsTest = BakeTest;

double secondsOf(const Pack& pack, const std::string& key) {
    return pack.meta(AssetKind::Sound, key).at("seconds");
}

TEST_F(SoundsTest, ALineIsHurriedToItsLimitAndGivesWayToARecording) {
    // A key that ends in a slash is completed by the sentence without its reading and full stop,
    // hence audio/小树长高了.
    write("a/a.yaml", "voice: {line: {text: 小树长(zhang3)高了。, key: audio/}}");
    const double unhurried = secondsOf(bake(), "audio/小树长高了");

    const double limit = unhurried * .9;
    write("a/a.yaml", "voice: {line: {text: 小树长(zhang3)高了。, limit: " + formatNumber(limit) + "}}");
    // The lower bound keeps the line from being hurried much further than needed: it must last
    // between .81 and .9 of its unhurried length.
    EXPECT_THAT(secondsOf(bake(), "audio/anim/a.line"), testing::AllOf(testing::Le(limit), testing::Gt(limit * .9)));

    write("a/voice/line.opus", Wave::fromSox("-n", split("synth .6 sine 300 gain -6")).opus(32));
    EXPECT_NEAR(secondsOf(bake(), "audio/anim/a.line"), .6, .02);

    // The limit in the yaml still holds here, so a recording that is too long is reported.
    write("a/voice/line.opus", Wave::fromSox("-n", split("synth 5 sine 300 gain -6")).opus(32));
    EXPECT_THAT(tryBake(), testing::ElementsAre(testing::HasSubstr("over its limit")));
}

TEST_F(SoundsTest, ReadingsAndLettersReachTheSynthesiser) {
    EXPECT_THAT(split(forSynthesiser("长(zhang3)绿(lü4)DNA有3.5米")),
                testing::ElementsAre("zhang3", "lv4", "D", "N", "A", "有3点5米"));
}

TEST_F(SoundsTest, AWordThatTheSynthesiserSaysWithASyllableTooManyWantsAReading) {
    EXPECT_EQ(wordSaidTwice("一只鸵鸟和苔藓。"), "'鸵鸟'");
    EXPECT_EQ(wordSaidTwice("DNA，斑马(ma3)和苔藓(xian3)。"), "");
    EXPECT_EQ(wordSaidTwice("小树长(zhang3)高了！"), "");

    write("a/a.yaml", "voice: {line: 这是斑马。}");
    EXPECT_THAT(tryBake(), testing::ElementsAre(testing::HasSubstr("'斑马' with a syllable too many")));
    // The bare word is still in the yaml; the recording alone ends the complaint.
    write("a/voice/line.opus", Wave::fromSox("-n", split("synth .6 sine 300 gain -6")).opus(32));
    EXPECT_THAT(tryBake(), testing::IsEmpty());
}

TEST(ToneChanges, OneAndNotTakeTheirTonesFromTheNextSyllable) {
    const std::map<std::string, int> tones = {{"个", 5}, {"样", 4}, {"起", 3}, {"天", 1}, {"是", 4},
                                              {"好", 3}, {"看", 4}, {"无", 2}, {"二", 4}, {"年", 2}};
    const ToneOf toneOf = [&](const std::string& character) {
        const auto found = tones.find(character);
        return found == tones.end() ? 0 : found->second;
    };
    // 一 becomes yi2 before tone 4 or the neutral 个, and yi4 before tones 1 to 3; 不 becomes bu2
    // before tone 4 only. Numbers, doubled verbs, 独一无二 and a following mark leave them alone, and
    // a written reading wins. In 不一样, 不 stays because 一 has no tone in the table.
    const struct {
        const char *written, *said;
    } cases[] = {
        {"一起", " yi4 起"},      {"一个", " yi2 个"},     {"一天", " yi4 天"},      {"每一年", "每 yi4 年"},
        {"看一看", "看一看"},     {"第一", "第一"},        {"十一", "十一"},         {"一二三", "一二三"},
        {"独一无二", "独一无二"}, {"选一。", "选一。"},    {"一(yi1)样", " yi1 样"}, {"不是", " bu2 是"},
        {"不好", "不好"},         {"不一样", "不 yi2 样"}, {"不(bu4)是", " bu4 是"}, {"不。", "不。"},
    };
    for (const auto& [written, said] : cases) EXPECT_EQ(forSynthesiser(written, toneOf), said) << written;
}

TEST(ToneChanges, TheSynthesiserTellsTheTonesOfCharacters) {
    EXPECT_EQ(synthesiserTone("天"), 1);
    EXPECT_EQ(synthesiserTone("题"), 2);
    EXPECT_EQ(synthesiserTone("起"), 3);
    EXPECT_EQ(synthesiserTone("样"), 4);
    EXPECT_EQ(synthesiserTone("，"), 0);
}

TEST_F(SoundsTest, MusicLoopsAtItsLastBarLine) {
    // At 120 beats a minute a bar of four lasts 2 s, so two bars played twice make 8 s. Cut at the
    // last note, before the rest z2, it would be 7 s.
    write("a/tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n|:C E G E|D F z2:|\n");
    write("a/a.yaml", "music: {tune: {abc: tune.abc}}");
    EXPECT_NEAR(secondsOf(bake(), "audio/anim/a.tune"), 8, 1e-3);
}

TEST_F(SoundsTest, LevellingIgnoresPausesAndNeverClips) {
    // An RMS of -20 dB is .1, so a sine peaks at .1 × √2, about .141. Were the 3 s of silence
    // counted, the gain would double and the peak be .283.
    Wave tone = Wave::fromSox("-n", split("synth 1 sine 400 gain -30 pad 0 3"));
    tone.level(-20);
    EXPECT_NEAR(std::ranges::max(tone.samples), .1 * std::sqrt(2), .005);
    tone.level(6);
    EXPECT_LT(std::ranges::max(tone.samples), .9);
}

TEST_F(SoundsTest, AnEventListsItsVariantsWithElseLast) {
    write("a/a.yaml", R"(
effects: {e: {sox: synth .1 sine 400}}
events:
  event:/x: {right: {else: {index: [e, none]}, 1: e}})");
    EXPECT_EQ(bake().meta(AssetKind::AudioEvent, "event:/x")["variants"], Json::parse(R"([
        {"when": {"right": 1}, "sound": "audio/anim/a.e"},
        {"when": {"index": 0}, "sound": "audio/anim/a.e"},
        {"when": {"index": 1}, "sound": ""}])"));
}

TEST_F(SoundsTest, AMixNamesItsParts) {
    write("a/a.yaml", "effects: {e: {sox: synth .1 sine 400}, m: {mix: [e, common/e @.2]}}");
    write("common/c.yaml", "effects: {e: {sox: synth .1 sine 600}}");
    const Pack pack = bake();
    EXPECT_EQ(pack.meta(AssetKind::Sound, "audio/anim/a.m")["parts"],
              Json::parse(R"(["audio/anim/a.e", "audio/anim/common.e"])"));
    EXPECT_FALSE(pack.meta(AssetKind::Sound, "audio/anim/a.e").contains("parts"));
}

TEST(SpokenLines, FillersAreToldFromSentences) {
    // An empty reason means that the sentence passes. 测试 is refused alone or at the start but not
    // inside a sentence, and 哈哈哈 passes where four 啊 do not.
    const std::pair<const char*, const char*> cases[] = {
        {"", "it is empty"},
        {"，。！", "it is empty"},
        {"title", "it says its own id"},
        {"xxx", "it has no Chinese in it"},
        {"TODO 鱼儿的特征", "it holds 'todo'"},
        {"小鱼 lorem ipsum", "it holds 'lorem'"},
        {"测试", "it is a stand-in ('测试')"},
        {"测试语音", "it is a stand-in ('测试')"},
        {"我们来做个小测试吧", ""},
        {"占位文本。", "it is a stand-in ('占位')"},
        {"这是一段关于小鱼的文字。", "it is a stand-in ('这是一段')"},
        {"天地玄黄，宇宙洪荒。", "it is a stand-in ('天地玄黄')"},
        {"鱼儿用什么呼吸呢？？", "it repeats '？'"},
        {"小鱼游啊游。。", "it repeats '。'"},
        {"文字文字文字", "it repeats '文字'"},
        {"啊啊啊啊", "it repeats '啊'"},
        {"一起来完成饲养员测试吧", ""},
        {"嗯……让我想一想。", ""},
        {"哈哈哈，真好玩！", ""},
        {"看一看，听一听，闻一闻，尝一尝，摸一摸。", ""},
        {"长(zhang3)颈鹿有DNA。", ""},
    };
    for (const auto& [sentence, reason] : cases) EXPECT_EQ(fillerIn(sentence, "title"), reason) << sentence;
}

}  // namespace
}  // namespace lumo::bake
