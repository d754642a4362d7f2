// The Japanese help lines of velkor-render's options. Every option of the option table needs one
// here (a test says which is missing): a plain phrase in the terms of the viewer's menus.
#include "tools/render/options/render_option_help_ja.h"

#include <charconv>
#include <vector>

#include "analysis/ideal_cycle.h"
#include "analysis/rotor_design.h"
#include "assets/meshgen/design_shape.h"
#include "tools/render/options/default_atlas.h"
#include "tools/render/output/image_difference.h"

namespace {
// Plain to_chars writes the fewest digits that read back as the same double, with a decimal point
// whatever the locale: 27.4 comes out as 27.4, not as 27.399999999999999. The help thus shows a
// limit the way a user would type it.
std::string Shortest(double v)
{
    // The longest such text of a double has 24 characters, as in -2.2250738585072014e-308, so 32
    // are enough and the error code need not be looked at.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    // to_chars writes no terminating null, so the string is built from its two ends.
    return std::string(text, end);
}

// The built-in design's figures as --design takes them.
std::string BuiltinDesignText()
{
    // Joined by commas without spaces, so the text can be copied from the help as one argument.
    // The order R, E, B is the one the --design row describes and must stay the same as there.
    return Shortest(kBuiltinDesign.generatingRadius) + "," + Shortest(kBuiltinDesign.eccentricity) + "," +
           Shortest(kBuiltinDesign.width);
}

// Builds the rows at run time because several texts join literals with numbers formatted from
// constants. The last member of a row is a function giving the text of the option's default, or
// nullptr where the row states none; four rows have one.
std::vector<JapaneseOptionHelp> MakeHelps()
{
    // Limits inserted through Shortest or to_string follow their constants, but figures such as 50
    // ms, 1280×720, 27.4 and 5.38 are typed into the text and must be changed by hand. The bound
    // on K in the --design row follows from the lengths it names: the gear's 3.3E must fit inside
    // R - 2E less the recess depth D, so 5.3E is at most R - D, and K = R/E at least 5.3 R / (R -
    // D).
    return {
        {"--out", 0xd304fd82,
         "最後のフレームを PNG に、またはすべてのフレームを繰り返すアニメーション WebP ひとつに書く"
         "（1フレーム50 ms、毎秒20フレーム）。名前は .png か .webp で終わる（大文字でも小文字でもよい）",
         nullptr},
        {"--quality", 0x713bc287, "アニメーションを品質 Q の非可逆圧縮にする", [] { return std::string("可逆圧縮"); }},
        {"--effort", 0xa2da4880,
         "アニメーションの圧縮の手間。0 がいちばん速く（ファイルはいちばん大きい）、6 でファイルがいちばん小さい",
         nullptr},
        {"--out-pattern", 0x35647fa8,
         "すべてのフレームを PNG に書く。名前には %d の変換をひとつ含める（例 frames/%04d.png）。"
         "名前は .png で終わる（大文字でも小文字でもよい）",
         nullptr},
        {"--width", 0x0920f5e6, "画像の幅（ピクセル）", nullptr},
        {"--height", 0x9bdf90dd, "画像の高さ（ピクセル）", nullptr},
        {"--frames", 0x4d24b640, "描く回数。描くたびに最後にフレームを進める", nullptr},
        {"--atlas", 0x22f73384, "テクスチャアトラス",
         [] {
             // The chain has to begin with a std::string, since two C strings cannot be added. The
             // file name and the installed path come from the constants FindDefaultAtlas searches
             // by, so the help names the places it looks in.
             return std::string("作業ディレクトリの ") + kAtlasFileName +
                    "、なければインストールされたもの（プログラムの" + "フォルダから " + kInstalledAtlasFromProgram +
                    "）";
         }},
        {"--no-overlay", 0xcfdbbdcd, "シーンだけを描く。回転数の文字表示もタコメーターも描かない", nullptr},
        {"--reference", 0x01ee97d7,
         "最後のフレームを画像テストと同じ許容差で FILE.png と比べる。チャンネルごとの差は " +
             std::to_string(kPictureMaxDifference) + " まで、全チャンネルの差の平均は " +
             Shortest(kPictureMeanDifference) + " までを許す",
         nullptr},
        {"--diff", 0x4a88233d, "比べた結果の違いのマスク（ピクセルが違うところが灰色）を書く", nullptr},

        {"--rotor", 0xcaa8cac4, "ローターの角度（度）", nullptr},
        {"--speed", 0xa279c348, "1フレームあたりのローターの回転角（度）。回転数（rpm）は V の10倍", nullptr},
        {"--accel", 0xddc5665c, "アクセルモード（タコメーター）", nullptr},
        {"--yaw", 0xc71e0287, "カメラの水平の角度（度）。有限の値ならどれでもよい", nullptr},
        {"--pitch", 0x90ebb878, "カメラの上下の角度（度）", nullptr},
        {"--distance", 0xaca5e691, "カメラの距離", nullptr},
        {"--pan", 0x99c92176, "カメラの横のずれ。有限の値ならどれでもよい", nullptr},
        {"--hide", 0x665584e9,
         "部品を隠す：housing（ハウジング）、center（センターハウジング）、intake（インテーク）、"
         "exhaust（エキゾースト）をコンマで区切って並べる",
         nullptr},
        {"--housing-alpha", 0x30d136bc, "ハウジングの不透明度", nullptr},
        {"--intake-alpha", 0xdbc1b1f3, "インテークマニホールドの不透明度", nullptr},
        {"--exhaust-alpha", 0xfaa6b1d1, "エキゾーストマニホールドの不透明度", nullptr},
        {"--strokes", 0xd2b2e820, "工程表示をオンにする", nullptr},

        {"--keys", 0x107b1505, "キーを押す。例 Up,Up,M,C,Q（Up Down Left Right A-Z 0-9）", nullptr},
        {"--command", 0xd71cf9c2,
         "コマンドを番号か名前で与える。例 ID_STROKE_SHOW。"
         "そのときウィンドウが無効にしているコマンドは実行せず、そう知らせる",
         nullptr},

        {"--report", 0x4ac26918,
         "標準出力に JSON のオブジェクトをひとつ書く：創成半径、偏心量、k、幅。作動室の排気量（3 sqrt(3) e R B "
         "の式から、およびモデルから。モデルからのものは max_chamber_volume から min_chamber_volume を引いたもので、"
         "この2つはサイクル中のどこかでの最大と最小の容積。容積はハウジング内周面とフランクとのあいだの、フランクの"
         "くぼみとプラグ穴の口を含むもので、幅にわたって積分する）。2つの上死点を名前で、シャフト角と容積とともに"
         "（top_firing はプラグの側、top_overlap はポートの側）、および2つの下死点。compression_ratio は混合気の"
         "圧縮比で、点火側の上死点でのもの（それより前の最大の容積を、そこでの容積で割る）。overlap_volume_ratio は"
         "オーバーラップ側の上死点での同じ比で、そこでは何も圧縮されない（最大の容積を最小の容積で割ったものになる）。"
         "エンジンの排気量（シャフト1回転につきローター1つあたり作動室1つと数える。作動室の排気量の2倍）。ポート管が"
         "ハウジング内周面に出会うところとしてのポートと、その開閉のシャフト角（吸気が開く・閉じる、排気が開く・"
         "閉じる）。死点のあいだの4つの行程。理想サイクル（--plot-pv を見よ）。そして1サイクル（シャフト角0度から"
         "1080度）の1度ごとの、前側の最初の作動室の容積、工程表示の帯、行程、サイクルの圧力。単位はモデルの単位"
         "（エネルギーは bar×モデル単位³、圧力は bar）。--scale を与えると mm、cm3、J でも。"
         "--design と一緒なら、設計の諸元を、量が同じものは同じ名前で書く",
         nullptr},
        {"--plot", 0xf98c025e,
         "前側の3つの作動室の容積をシャフト角に対して描く。背景は最初の作動室のポートが決める段階（排気ポート開、"
         "重なり、吸気ポート開、閉じて圧縮、閉じて膨張）で塗り、上に最初の作動室の行程を、線でその死点、ポートの開閉、"
         "点火の範囲を示し、下の帯に各作動室の工程表示の帯（アトラスの各帯の平均の色）を、横に最小と最大の容積と"
         "圧縮比を書く。--scale を与えると容積は cm3 で。1280×720。--design と一緒なら設計図（1600×1000）を描く",
         nullptr},
        {"--plot-pv", 0x16a9fe2c,
         "最初の作動室の理想空気サイクルを圧力と容積のループとして、線形の軸と両対数の軸に描き、その数値を添える。"
         "1280×720。サイクルは、吸気ポートが閉じるまで吸気圧の冷たい空気、点火側の"
         "上死点まで p V^n = 一定 の圧縮、そこで定積の加熱、排気ポートが開くまでの膨張、吸気圧までのブローダウン。"
         "図示仕事はループについての p dV の積分、IMEP はその仕事を排気量で割ったもの、効率はその仕事を受け取った"
         "すべての熱で割ったもの（n が 1.4 より小さいと、膨張のあいだに壁から熱を受け取る）",
         nullptr},
        {"--plot-ports", 0xea65a602,
         "最初の作動室に各ポートがどれだけ開いているかを、そのサイクルのシャフト角に対して描く。ハウジング内周面の上の"
         "ポートの輪郭（ポート管の壁の線がそこを横切るところ）のうち、作動室の頂点のあいだにある部分。オーバーラップ"
         "（両方のポートが同時に開いている）を塗り、死点とポートの開閉を線で示し、横に各ポートの面積、開いている長さ、"
         "時間面積（開口面積のサイクルにわたる積分）を書く。1280×720",
         nullptr},
        {"--plot-torque", 0xac254a9c,
         "エキセントリックシャフトのガストルクを、最初の作動室のサイクルのシャフト角に対して描く。理想サイクルの圧力"
         "からの各作動室の p dV / dθ を、2つのローターの6つの作動室について足したもの。最初の作動室の分と平均（サイクル"
         "の図示トルク、ローター2つ × 仕事 / 2π）を添え、死点とポートの開閉を線で示す。1280×720",
         nullptr},
        {"--scale", 0x0ac66092,
         "モデルの単位あたりのミリメートル。レポートはすべての長さ、面積、容積、エネルギー、トルクを mm、mm2、cm3、"
         "J、N m でも示し（容積は MM^3 / 1000 倍）、図にも cm3、mm2、J、N m が加わる。与えなければモデルの単位だけ",
         nullptr},
        {"--rpm", 0x2ce267a8,
         "レポートに、シャフト毎分 N 回転での数値を書く。理想サイクルの仕事からのエンジン全体の図示出力と"
         "図示トルク（各ローターはシャフト1回転に作動室1つ点火する：P = W × ローター2つ × N / 60）、ローターの回転数"
         "（N / 3）、アペックスシールがハウジング内周面を滑る速さの最小・最大・平均、ローターの先端速度（R × ローターの"
         "角速度）。--scale を与えると kW、N m、m/s でも。--design と一緒なら速さだけ（設計には理想サイクルがない）",
         nullptr},
        {"--intake-pressure", 0x711c4260, "吸気ポートが閉じるまでの混合気の圧力、および排気の圧力（bar）", nullptr},
        {"--polytropic-exponent", 0x33e48e88, "圧縮と膨張の p V^n = 一定 の n。1.4（冷たい空気の比熱比）なら断熱",
         nullptr},
        {"--pressure-rise", 0x4132f3ae,
         "点火側の上死点で加える熱を、そのあとの圧力とその前の圧力の比で与える。1 より大きく " +
             Shortest(kMaxPressureRise) + " 以下",
         nullptr},
        {"--heat", 0xc85d74f9,
         "点火側の上死点で加える熱を、代わりに1回の充填あたりのジュールで与える。0 より大きく、圧力上昇比が " +
             Shortest(kMaxPressureRise) + " 以下になること",
         nullptr},

        {"--design", 0x9e886c98,
         "設計モード：--report と --plot が、創成半径 R、偏心量 E、幅 B（モデルの単位で、それぞれ " +
             Shortest(kMinDesignSize) + " から " + Shortest(kMaxDesignSize) + " まで。K = R/E は " +
             Shortest(kMinDesignK) + " から " + Shortest(kMaxDesignK) +
             " まで：この範囲で数値が正しい）"
             "のエンジンについて、そのトロコイド x = E cos 3a + R cos a, y = E sin 3a + R sin a から計算して答える。"
             "長軸と短軸の半径、ローターの内包絡線とフランク、K、作動室の排気量（積分したものと 3 sqrt(3) E R B の式"
             "から）、最小と最大の容積、内包絡線での圧縮比（どのローターでもこれを超えない）とフランクとくぼみでの圧縮比、"
             "ローター1回転にわたるアペックスシールのハウジング法線に対する傾きとその最大値（arcsin(3E/R) と並べる）、"
             "容積曲線。--scale を与えると mm と cm3 でも（ポートと理想サイクルは組み込みのエンジンだけのもの）。"
             "--plot はこれを 1600×1000 の設計図に描く。" +
             BuiltinDesignText() +
             " が組み込みのエンジン。フレームの出力（--out、--out-pattern、--reference、--soak）は"
             "設計のエンジンを、すべての表示の指定どおりに、組み込みのエンジンの大きさで描く（創成半径を 27.4 に、"
             "すべての長さを同じ比で。実寸はレポートが示す）。ありえない設計は理由を示して終了状態 2 で終わる。"
             "ローターがリングギアを収められない設計も、描くときだけ同じく終わる：歯とそれと同じ厚さのリムは"
             "ローター中心から 3.3E に達し、フランクの中央（およそ R - 2E）の内側に収まらなければならない。"
             "フランクのくぼみ D に対して K は 5.3 R / (R - D) 以上（組み込みの比率ではおよそ 5.38）。"
             "3D のエンジンが作られない設計も描くときだけ終わる：K は " +
             Shortest(meshgen::kMaxDrawnK) +
             " まで（超えるとハウジングのプラグ穴まわりの面がメッシュにならない）、B/R は " +
             Shortest(meshgen::kMinDrawnWidthRatio) + "（これより狭いと吸気ランナーが収まらない）から " +
             Shortest(meshgen::kMaxDrawnWidthRatio) + "（これより広いといちばん近いカメラがエンジンの中に入る）まで",
         nullptr},
        {"--flank-inset", 0xa646b589,
         "ローターの各フランクの中央が、内包絡線（どの角度でもハウジングに触れない最大の"
         "フランク）の中央よりどれだけ内側にあるか。フランクは両アペックスとその中央を通る円弧で、内包絡線の内側に"
         "なければならない",
         [] {
             // An inset is a length, so it grows in proportion to R: a design with twice the
             // built-in generating radius gets twice the built-in inset.
             return Shortest(kBuiltinDesign.flankInset) + " × R / " + Shortest(kBuiltinDesign.generatingRadius) +
                    "、組み込みのローターの値を設計の大きさにしたもの";
         }},
        {"--recess-volume", 0x1e222a97,
         "各フランクのくぼみの容積（モデルの単位の3乗）。その作動室の容積に加える。フランクの裏のローターより小さいこと",
         [] {
             // The recess's area in the cross-section grows with the square of R and its extent
             // along the shaft with B. Doubling R alone gives four times the built-in volume,
             // doubling R and B together eight times.
             return Shortest(kBuiltinDesign.recessVolume) + " × (R / " + Shortest(kBuiltinDesign.generatingRadius) +
                    ")^2 × B / " + Shortest(kBuiltinDesign.width) + "、組み込みのローターの値を設計の大きさにしたもの";
         }},

        {"--export", 0xd4a08c8f,
         "表示状態（--rotor、--hide、透明度、キーとコマンド）で描かれる部品をすべて、その位置のまま書く。"
         "バイナリ STL（.stl）、材質のファイルを横に置く OBJ（.obj と .mtl）、または glTF 2.0（バッファ .bin を横に置く "
         ".gltf か、ひとつの .glb）。部品ごとにノードとメッシュがひとつずつで、部品の名前を持ち（前後のバンクにある部品は"
         "名前が _front と _rear で終わる）、部品の色と不透明度を材質に持つ。長さは --scale があればミリメートル、"
         "なければモデル単位ひとつを 1 ミリメートルとする。glTF は規格どおりメートルで +Y が上（モデルの +Z）。"
         "STL と OBJ はモデルの軸のまま。--design と一緒なら、設計したエンジンの部品をその設計の長さで書く",
         nullptr},
        {"--export-parts", 0x25791c7b,
         "描かれる部品をひとつずつバイナリ STL にして FOLDER に書く（なければ作る）。名前は --export と同じで、"
         "位置と単位も同じ。3D プリント用",
         nullptr},
        {"--export-profile", 0x1936e32d,
         "ハウジングのトロコイド面、ローター1回転のアペックスの軌跡、ローター角でのローターの内包絡線とフランクを、"
         "組み込みのエンジンか --design の設計について、断面の閉じた輪郭として書く（長軸が x、短軸が y）。"
         "DXF（リリース12）なら輪郭ごとにその名前の画層（RUNNING_SURFACE、APEX_PATH、INNER_ENVELOPE、ROTOR_FLANK）に"
         "ポリラインをひとつ置き、ヘッダーで単位をミリメートルとする。SVG なら実寸（幅と高さを mm で）で輪郭ごとに"
         "パスをひとつ置く。--scale があればミリメートル、なければモデル単位ひとつを 1 ミリメートルとする。"
         "点は曲線の式の上にあり、どの弦も曲線から創成半径の 1/10000 より離れない",
         nullptr},

        {"--soak", 0xd9ba997e,
         "N フレームを描く。各フレームの前に、シードで決まる順でコマンドかキーをひとつ与え、各フレームのあとで "
         "GL のエラー状態とビューの状態のすべての値の範囲を確かめる",
         nullptr},
        {"--seed", 0x73194fde, "その順を決めるシード（表示される）", nullptr},

        {"--help", 0x11b5b5b4, "この説明を表示する", nullptr},
    };
}

// Holds literals only, so unlike the option rows it needs no building at run time.
// FindJapaneseHeading looks rows up by section, so their order does not matter to it, but a
// section entered twice would show only its first heading.
const JapaneseHeading kHeadings[] = {
    {OptionSection::Output, 0xee764324, "出力"},
    {OptionSection::View, 0xdcfe8bf8, "ビューの状態（既定値に上書きし、キーとコマンドより先に適用する）"},
    {OptionSection::Input, 0x20c7bd51, "入力（与えた順に適用する）"},
    {OptionSection::Measurement, 0x595ec56e,
     "測定（モデル自身のハウジング、プラグ、ローターのメッシュから。そのためのフレームは描かない）"},
    {OptionSection::Cycle, 0x6e85d9ee, "理想サイクル（レポートと --plot-pv の）"},
    {OptionSection::Design, 0xbb08e2c4,
     "設計（与えた諸元のエンジンを、メッシュからでなくそのトロコイドから計算する。フレームは描かない）"},
    {OptionSection::Export, 0x65a2c61a,
     "書き出し（表示状態で描かれるエンジンの部品を、フレームが描くメッシュから。ハウジングとローターの輪郭も。"
     "フレームは描かない）"},
    {OptionSection::Soak, 0xea9703eb, "ソーク（出力は要らない。--out はそのあとのフレームを書く）"},
    {OptionSection::Other, 0x6e38ff95, "その他"},
};
}  // namespace

std::span<const JapaneseOptionHelp> JapaneseOptionHelps()
{
    // Built on the first call and kept for the rest of the program, which keeps the returned span
    // and the row pointers of FindJapaneseOptionHelp valid. The language makes this first call run
    // once even with several threads. Being const, the vector cannot grow and move its rows.
    static const std::vector<JapaneseOptionHelp> helps = MakeHelps();
    return helps;
}

// The array has static storage, so the span stays valid for as long as the program runs.
std::span<const JapaneseHeading> JapaneseHeadings() { return kHeadings; }

// Looks for the whole name with its leading dashes, so --plot does not find --plot-pv and a bare
// plot finds nothing. The search is linear, which is enough for a table of this size.
const JapaneseOptionHelp* FindJapaneseOptionHelp(std::string_view name)
{
    // The loop variable must stay a reference: its address is returned, and the address of a copy
    // would dangle.
    for (const JapaneseOptionHelp& h : JapaneseOptionHelps())
        if (name == h.name)
            return &h;
    // A name without a row gives nullptr, so a caller has to check the result before it reads a
    // text from it.
    return nullptr;
}

// Returns the literal itself, which the caller does not own and need not copy, or nullptr for a
// section that has no row in kHeadings.
const char* FindJapaneseHeading(OptionSection section)
{
    for (const JapaneseHeading& h : kHeadings)
        if (section == h.section)
            return h.japanese;
    return nullptr;
}

// The 32-bit FNV-1a hash of the text's bytes. A fingerprint stored earlier matches only while the
// start value, the multiplier and the order of the two steps stay as they are. An empty text gives
// the start value 2166136261, and the single letter a gives 0xe40c292c.
std::uint32_t EnglishFingerprint(std::string_view english)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : english) {
        // Where char is signed, a byte such as 0xC3 would widen to 0xFFFFFFC3 and change the upper
        // bits too. The cast keeps it at 0xC3, so text outside ASCII hashes alike on every
        // platform.
        hash ^= static_cast<unsigned char>(c);
        // The product is meant to overflow: unsigned arithmetic keeps its lower 32 bits, which is
        // the modulus the hash is defined with. In a signed type the same overflow would be
        // undefined.
        hash *= 16777619u;
    }
    return hash;
}
