/*
 * Translates the server's English texts into Indonesian or Thai just before they leave. The
 * English text itself is the key: Reword looks it up in one table of phrases, with AmountIn
 * matching those that hold a changing amount, and gives it back unchanged when nothing fits.
 * RewordAnswer walks a whole JSON answer and applies Reword to the members that a player reads.
 * Server::Call uses both, for the message and the data of a reply, and Server::Broadcast uses
 * RewordAnswer with the language of each account. Nothing here keeps state, so the order of calls
 * does not matter.
 */
#include "standin/Core/Wording.h"

#include <algorithm>

namespace meja::standin {
namespace {

// A phrase may hold one "{}", which stands for an amount such as "3" or "12.5K".
struct Phrase {
  // The order of the three texts is the order in every row of the table. A row with only two texts
  // would still compile, and its Thai would be an empty text, so each new phrase needs all three.
  // The views point to string literals, which live as long as the program.
  std::string_view en, id, th;
};

// Only these two characters side by side count as the placeholder. "{cnt}", "{1}" and "{VIP
// rules}" in the phrases are ordinary text to this code: they have to match letter for letter, and
// the translation carries its own version of them to the client.
constexpr std::string_view kAmount = "{}";
// What an amount may be made of: digits, separators and the capital suffixes. "12.5K" fits as a
// whole. A sign, a space or a small letter ends the amount, so "-5 gold" and "5k gold" do not
// match "{} gold" and stay English.
constexpr std::string_view kAmountCharacters = "0123456789.,KMB";
// The keys whose texts are translated, at any depth of an answer. The list keeps identifiers and
// addresses from being changed by chance: in Indonesian, {"title": "Horn", "icon": "Horn"} becomes
// {"title": "Toa", "icon": "Horn"}. A feature that shows a text under a new key has to add the key
// here, or the text stays English even if its phrase is in the table.
constexpr std::string_view kReadMembers[] = {"name",   "title", "desc", "msg", "reward",
                                             "exdesc", "no",    "d1",   "d2"};

// Searched from the top, and the first row that fits wins. A feature's English has to equal the
// first text of a row exactly, capitals and full stop included, so whoever changes the wording
// there has to change it here too; otherwise players get the English. Where the English holds
// "{}", both translations need it as well, because Reword replaces it in them without a check.
// "\\n" in a row is a backslash and an n, two characters rather than a line break, and the text to
// translate has to hold the same two.
constexpr Phrase kPhrases[] = {
    // Goods, prizes and tasks.
    {"{} gold", "{} koin", "{} ทอง"},
    {"Win {} gold", "Menangkan {} koin", "ชิง {} ทอง"},
    {"Horn", "Toa", "โทรโข่ง"},
    {"Noble Gift Pack", "Paket Bangsawan", "แพ็กขุนนาง"},
    {"Susun sorter", "Penyusun kartu Susun", "ตัวช่วยจัดไพ่สามกอง"},
    {"Remi counter", "Penghitung kartu Remi", "ตัวนับไพ่ Remi"},
    {"Gaple counter", "Penghitung kartu Gaple", "ตัวนับไพ่ Gaple"},
    {"Mystery chest", "Peti misteri", "หีบปริศนา"},
    {"Lucky Flip", "Pesta Kartu", "เปิดไพ่ลุ้นโชค"},
    {"Play {} hand", "Main {} ronde", "เล่น {} รอบ"},
    {"Play {} hands", "Main {} ronde", "เล่น {} รอบ"},
    {"Win {} hand", "Menang {} ronde", "ชนะ {} รอบ"},
    {"Win {} hands", "Menang {} ronde", "ชนะ {} รอบ"},
    {"Play {} hands of Texas hold'em", "Main {} ronde Texas hold'em", "เล่นเท็กซัสโฮลเด็ม {} รอบ"},
    {"Top up once", "Isi ulang sekali", "เติมเงิน 1 ครั้ง"},
    {"{} horn", "{} toa", "โทรโข่ง {} อัน"},
    {"{} horns", "{} toa", "โทรโข่ง {} อัน"},
    {"{} points", "{} poin", "{} คะแนน"},
    {"{} Susun sorters", "{} penyusun kartu Susun", "ตัวช่วยจัดไพ่สามกอง {} อัน"},
    {"{} Remi counters", "{} penghitung kartu Remi", "ตัวนับไพ่ Remi {} อัน"},
    {"{} Gaple counters", "{} penghitung kartu Gaple", "ตัวนับไพ่ Gaple {} อัน"},
    {"Start", "Mulai", "จุดเริ่มต้น"},
    {"Spin again", "Putar lagi", "หมุนอีกครั้ง"},
    {"A gift for you", "Hadiah untukmu", "ของขวัญสำหรับคุณ"},
    {"Thank you for playing with us", "Terima kasih sudah bermain bersama kami", "ขอบคุณที่เล่นกับเรา"},
    {"{cnt} gold", "{cnt} koin", "{cnt} ทอง"},
    {"{} phone credit", "Pulsa {}", "บัตรเติมเงิน {}"},
    {"Smartphone", "Ponsel pintar", "สมาร์ทโฟน"},
    {"1 lucky code", "1 kode hoki", "เลขนำโชค 1 ตัว"},
    {"{} lucky codes", "{} kode hoki", "เลขนำโชค {} ตัว"},
    {"1 player", "1 pemain", "ผู้เล่น 1 คน"},
    {"{} players", "{} pemain", "ผู้เล่น {} คน"},
    {"Season {1} is on. Climb the ranking to win gold!",
     "Musim {1} dimulai. Naikkan peringkatmu dan menangkan koin!",
     "ฤดูกาล {1} เริ่มแล้ว ไต่อันดับเพื่อชิงทอง!"},

    // Sports guessing.
    {"Indonesia", "Indonesia", "อินโดนีเซีย"},
    {"Thailand", "Thailand", "ไทย"},
    {"Malaysia", "Malaysia", "มาเลเซีย"},
    {"Vietnam", "Vietnam", "เวียดนาม"},
    {"Philippines", "Filipina", "ฟิลิปปินส์"},
    {"Singapore", "Singapura", "สิงคโปร์"},
    {"Japan", "Jepang", "ญี่ปุ่น"},
    {"South Korea", "Korea Selatan", "เกาหลีใต้"},
    {"Australia", "Australia", "ออสเตรเลีย"},
    {"China", "Tiongkok", "จีน"},
    {"Myanmar", "Myanmar", "เมียนมา"},
    {"Cambodia", "Kamboja", "กัมพูชา"},
    {"Draw", "Seri", "เสมอ"},
    {"Handicap", "Voor", "แต้มต่อ"},
    {"This match is no longer on offer.", "Pertandingan ini sudah tidak tersedia.",
     "การแข่งขันนี้ไม่เปิดให้เดิมพันแล้ว"},
    {"This option is not on offer.", "Pilihan ini tidak tersedia.", "ตัวเลือกนี้ไม่เปิดให้เดิมพัน"},
    {"Choose a stake first.", "Pilih jumlah taruhan dulu.", "เลือกจำนวนเงินเดิมพันก่อน"},
    {"A bet must leave you at least {} gold.", "Setelah bertaruh, emasmu harus tersisa minimal {}.",
     "หลังเดิมพันต้องมีทองเหลืออย่างน้อย {}"},
    {"This bet is not yours.", "Taruhan ini bukan milikmu.", "เดิมพันนี้ไม่ใช่ของคุณ"},
    {"This bet has been collected.", "Taruhan ini sudah diambil.", "เดิมพันนี้รับไปแล้ว"},

    // Gifts.
    {"{} days", "{} hari", "{} วัน"},
    {"Treats", "Traktiran", "ของฝาก"},
    {"Pets", "Peliharaan", "สัตว์เลี้ยง"},
    {"Luxury", "Mewah", "ของหรู"},
    {"Rose", "Mawar", "กุหลาบ"},
    {"Coffee", "Kopi", "กาแฟ"},
    {"Iced tea", "Es teh", "ชาเย็น"},
    {"Ice cream", "Es krim", "ไอศกรีม"},
    {"Doughnut", "Donat", "โดนัท"},
    {"Satay", "Sate", "สะเต๊ะ"},
    {"Noodles", "Mi", "ก๋วยเตี๋ยว"},
    {"Coconut", "Kelapa", "มะพร้าว"},
    {"Mango", "Mangga", "มะม่วง"},
    {"Watermelon", "Semangka", "แตงโม"},
    {"Chocolate", "Cokelat", "ช็อกโกแลต"},
    {"Cake", "Kue", "เค้ก"},
    {"Pizza", "Piza", "พิซซ่า"},
    {"Sushi", "Sushi", "ซูชิ"},
    {"Balloon", "Balon", "ลูกโป่ง"},
    {"Sunflower", "Bunga matahari", "ทานตะวัน"},
    {"Hibiscus", "Bunga sepatu", "ชบา"},
    {"Bouquet", "Buket", "ช่อดอกไม้"},
    {"Teddy bear", "Boneka beruang", "ตุ๊กตาหมี"},
    {"Lucky clover", "Semanggi hoki", "ใบโคลเวอร์"},
    {"Kitten", "Anak kucing", "ลูกแมว"},
    {"Puppy", "Anak anjing", "ลูกสุนัข"},
    {"Rabbit", "Kelinci", "กระต่าย"},
    {"Parrot", "Nuri", "นกแก้ว"},
    {"Turtle", "Kura-kura", "เต่า"},
    {"Orangutan", "Orang utan", "อุรังอุตัง"},
    {"Panda", "Panda", "แพนด้า"},
    {"Tiger", "Harimau", "เสือ"},
    {"Elephant", "Gajah", "ช้าง"},
    {"Peacock", "Merak", "นกยูง"},
    {"Dragon", "Naga", "มังกร"},
    {"Watch", "Jam tangan", "นาฬิกา"},
    {"Ring", "Cincin", "แหวน"},
    {"Scooter", "Skuter", "สกู๊ตเตอร์"},
    {"Trophy", "Piala", "ถ้วยรางวัล"},
    {"Diamond", "Berlian", "เพชร"},
    {"Race car", "Mobil balap", "รถแข่ง"},
    {"Yacht", "Kapal pesiar", "เรือยอชต์"},
    {"Crown", "Mahkota", "มงกุฎ"},
    {"Comet", "Komet", "ดาวหาง"},
    {"A very large bouquet of roses", "Buket mawar yang sangat besar", "ช่อกุหลาบ ขนาดใหญ่"},

    // Scratch cards.
    {"Yellow piece", "Kepingan kuning", "ชิ้นส่วนสีเหลือง"},
    {"Red piece", "Kepingan merah", "ชิ้นส่วนสีแดง"},
    {"Blue piece", "Kepingan biru", "ชิ้นส่วนสีน้ำเงิน"},
    {"Green piece", "Kepingan hijau", "ชิ้นส่วนสีเขียว"},
    {"Purple piece", "Kepingan ungu", "ชิ้นส่วนสีม่วง"},
    {"Better luck next time", "Coba lagi lain kali", "โชคดีครั้งหน้านะ"},
    {"Surprise", "Kejutan", "เซอร์ไพรส์"},
    {"{} Susun sorters", "{} penyusun kartu Susun", "ตัวช่วยจัดไพ่สามกอง {} อัน"},
    {"{} Remi counters", "{} penghitung kartu Remi", "ตัวนับไพ่ Remi {} อัน"},
    {"{} Gaple counters", "{} penghitung kartu Gaple", "ตัวนับไพ่ Gaple {} อัน"},
    {"No scratch is waiting.", "Belum ada gosokan yang menunggu.", "ยังไม่มีสิทธิ์ขูด"},
    {"Collect one piece of each colour first.", "Kumpulkan satu kepingan tiap warna dulu.",
     "สะสมชิ้นส่วนให้ครบทุกสีก่อน"},
    {"You have no such piece.", "Kamu tidak punya kepingan itu.", "คุณไม่มีชิ้นส่วนนี้"},
    {"This friend has had enough pieces today.",
     "Teman ini sudah cukup menerima kepingan hari ini.", "วันนี้เพื่อนคนนี้ได้รับชิ้นส่วนครบแล้ว"},
    {"There is no video prize waiting.", "Tidak ada hadiah video yang menunggu.",
     "ไม่มีรางวัลวิดีโอรออยู่"},

    // Notices: the season, maintenance and the notes of a new version.
    {"The next season opens on Monday.", "Musim berikutnya dibuka hari Senin.",
     "ฤดูกาลหน้าจะเปิดวันจันทร์"},
    {"Maintenance tonight at 02:00.", "Pemeliharaan malam ini pukul 02.00.",
     "ปิดปรับปรุงระบบคืนนี้เวลา 02:00 น."},
    {"Faster tables", "Meja lebih cepat", "โต๊ะเร็วขึ้น"},
    {"New gifts in the shop", "Hadiah baru di toko", "ของขวัญใหม่ในร้านค้า"},
    {"Fewer lost connections", "Koneksi lebih jarang putus", "หลุดการเชื่อมต่อน้อยลง"},

    // Mail and notices.
    {"Welcome to Meja! Here is a starter gift of 50K gold and 2 horns. Have fun at the tables.",
     "Selamat datang di Meja! Ini hadiah awal 50K koin dan 2 toa. Selamat bermain di meja.",
     "ยินดีต้อนรับสู่ Meja! นี่คือของขวัญเริ่มต้น 50K ทองและโทรโข่ง 2 อัน ขอให้สนุกกับการเล่น"},
    {"VIP top-up bonus: from VIP 5 on, every purchase in the store brings extra gold, 5% at VIP "
     "5 and up to 10% at VIP 10. Tap Go to open the store.",
     "Bonus isi ulang VIP: mulai VIP 5, setiap pembelian di toko memberi koin tambahan, 5% di VIP "
     "5 "
     "hingga 10% di VIP 10. Ketuk Pergi untuk membuka toko.",
     "โบนัสเติมเงิน VIP: ตั้งแต่ VIP 5 ขึ้นไป ทุกการซื้อในร้านค้าได้ทองเพิ่ม 5% ที่ VIP 5 "
     "และสูงสุด 10% ที่ VIP 10 แตะไปเพื่อเปิดร้านค้า"},
    {"Fair play rules\\nOur tables are watched around the clock. Players who share their cards, "
     "sit at one table with a second account or sell gold lose their account.\\nReport anything "
     "unusual to Customer service, with a screenshot where you can. Thank you for keeping Meja "
     "fair for everyone.",
     "Aturan main adil\\nMeja kami diawasi sepanjang waktu. Pemain yang berbagi kartu, duduk di "
     "satu meja dengan akun kedua, atau menjual koin akan kehilangan akunnya.\\nLaporkan hal yang "
     "tidak biasa ke Layanan pelanggan, dengan tangkapan layar bila bisa. Terima kasih telah "
     "menjaga Meja tetap adil bagi semua.",
     "กติกาการเล่นอย่างยุติธรรม\\nโต๊ะของเรามีการตรวจสอบตลอดเวลา ผู้เล่นที่แชร์ไพ่ "
     "นั่งโต๊ะเดียวกันด้วยบัญชีที่สอง หรือขายทอง จะถูกระงับบัญชี\\nแจ้งสิ่งผิดปกติกับฝ่ายบริการลูกค้า "
     "พร้อมภาพหน้าจอถ้าทำได้ ขอบคุณที่ช่วยให้ Meja ยุติธรรมสำหรับทุกคน"},
    {"Sorry for last night's maintenance. Please accept 100K gold with our thanks.",
     "Maaf atas pemeliharaan semalam. Terimalah 100K koin sebagai tanda terima kasih kami.",
     "ขออภัยสำหรับการปิดปรับปรุงเมื่อคืน โปรดรับ 100K ทองเป็นการขอบคุณจากเรา"},
    {"The QiuQiu tables are full of players tonight. Tap Go to pick a room.",
     "Meja QiuQiu penuh pemain malam ini. Ketuk Pergi untuk memilih ruangan.",
     "โต๊ะ QiuQiu คึกคักมากคืนนี้ แตะไปเพื่อเลือกห้อง"},
    {"Your daily tasks are waiting: finish them for free gold every day.",
     "Tugas harianmu menunggu: selesaikan untuk koin gratis setiap hari.",
     "ภารกิจประจำวันรอคุณอยู่: ทำให้สำเร็จเพื่อรับทองฟรีทุกวัน"},
    {"Weekly rank prize: 200K gold for 8th place among the richest players.",
     "Hadiah peringkat mingguan: 200K koin untuk posisi ke-8 pemain terkaya.",
     "รางวัลอันดับประจำสัปดาห์: 200K ทองสำหรับอันดับที่ 8 ของผู้เล่นที่รวยที่สุด"},
    {"Your new profile picture has been approved.", "Foto profil barumu sudah disetujui.",
     "รูปโปรไฟล์ใหม่ของคุณได้รับการอนุมัติแล้ว"},
    {"Maintenance tonight", "Pemeliharaan malam ini", "ปิดปรับปรุงคืนนี้"},
    {"The tables close tonight from 02:00 to 03:00.\\nGames in play are settled before the break.",
     "Meja ditutup malam ini pukul 02.00 sampai 03.00.\\nPermainan yang berjalan diselesaikan "
     "sebelum jeda.",
     "โต๊ะจะปิดคืนนี้ตั้งแต่ 02:00 ถึง 03:00 น.\\nเกมที่กำลังเล่นจะสรุปผลก่อนปิด"},
    {"VIP top-up bonus", "Bonus isi ulang VIP", "โบนัสเติมเงิน VIP"},
    {"From VIP 5 on, every purchase in the store brings extra gold: 5% at VIP 5, up to 10% at VIP "
     "10. Read the {VIP rules} before you buy.",
     "Mulai VIP 5, setiap pembelian di toko memberi koin tambahan: 5% di VIP 5, hingga 10% di VIP "
     "10. Baca {aturan VIP} sebelum membeli.",
     "ตั้งแต่ VIP 5 ขึ้นไป ทุกการซื้อในร้านค้าได้ทองเพิ่ม: 5% ที่ VIP 5 สูงสุด 10% ที่ VIP 10 "
     "อ่าน{กติกา VIP}ก่อนซื้อ"},
    {"Stay safe", "Tetap aman", "ปลอดภัยไว้ก่อน"},
    {"Our staff will never ask for your password or your bank details.",
     "Staf kami tidak akan pernah meminta kata sandi atau data bankmu.",
     "ทีมงานของเราจะไม่ขอรหัสผ่านหรือข้อมูลธนาคารของคุณเด็ดขาด"},

    // The activity centre's events and the partner-app campaign.
    {"Partner app week", "Minggu aplikasi mitra", "สัปดาห์แอปพันธมิตร"},
    {"Top-up bonus", "Bonus isi ulang", "โบนัสเติมเงิน"},
    {"Lucky wheel", "Roda keberuntungan", "วงล้อนำโชค"},
    {"QiuQiu weekend", "Akhir pekan QiuQiu", "สุดสัปดาห์ QiuQiu"},
    {"Lucky codes", "Kode hoki", "รหัสนำโชค"},
    {"The campaign has ended.", "Kampanye sudah berakhir.", "แคมเปญสิ้นสุดแล้ว"},
    {"Play in the partner app first.", "Main dulu di aplikasi mitra.", "เล่นในแอปพันธมิตรก่อนนะ"},
    {"Today's reward is claimed.", "Hadiah hari ini sudah diambil.", "รับรางวัลของวันนี้แล้ว"},

    // Payments.
    {"Your {} gold has arrived.", "{} koinmu sudah masuk.", "ได้รับ {} ทองแล้ว"},
    {"Your {} gold has arrived, VIP bonus included.", "{} koinmu sudah masuk, termasuk bonus VIP.",
     "ได้รับ {} ทองแล้ว รวมโบนัส VIP"},
    {"Meja payment", "Pembayaran Meja", "การชำระเงิน Meja"},
    {"Pay", "Bayar", "ชำระเงิน"},
    {"Paid. You can go back to the game.", "Sudah dibayar. Kamu bisa kembali ke permainan.",
     "ชำระเงินแล้ว กลับไปที่เกมได้เลย"},
    {"Order {}. This page is simulated: no money is charged.",
     "Pesanan {}. Halaman ini simulasi: tidak ada uang yang ditagih.",
     "คำสั่งซื้อ {} หน้านี้เป็นการจำลอง: ไม่มีการเรียกเก็บเงิน"},

    // What bots say at the tables and call with their horns.
    {"Hello, everyone!", "Halo semua!", "สวัสดีทุกคน!"},
    {"Wish me luck", "Semoga hoki ya", "ขอให้โชคดีนะ"},
    {"Oh no, what cards", "Aduh, kartunya jelek", "แย่จัง ไพ่ไม่ดีเลย"},
    {"Great!", "Mantap!", "เยี่ยม!"},
    {"Come on, hurry up", "Ayo, cepat dong", "เร็วหน่อยสิ"},
    {"One more round?", "Satu ronde lagi?", "อีกสักตาไหม"},
    {"Good luck, all", "Semoga beruntung semua", "โชคดีนะทุกคน"},
    {"This one is mine", "Yang ini punyaku", "ตานี้ขอนะ"},
    {"Nice hand", "Kartu bagus", "ไพ่สวย"},
    {"Well played", "Main bagus", "เล่นเก่งมาก"},
    {"Come and play, the table is still empty!", "Ayo main bareng, meja masih kosong!",
     "มาเล่นด้วยกัน โต๊ะยังว่างอยู่!"},
    {"Good luck, everyone!", "Semoga beruntung, semuanya!", "ขอให้ทุกคนโชคดี!"},
    {"Who is free for a game?", "Siapa yang lagi senggang buat main?", "ใครว่างมาเล่นด้วยกันไหม"},

    // What bots write to their friends, and the customer service's words.
    {"Hi! Good luck at the tables today.", "Hai! Semoga hoki di meja hari ini.",
     "สวัสดี! ขอให้โชคดีที่โต๊ะวันนี้นะ"},
    {"Ha ha, I just lost a big pot at QiuQiu.", "Haha, aku baru saja kalah besar di QiuQiu.",
     "ฮ่า ๆ เพิ่งเสียกองใหญ่ที่ QiuQiu ไป"},
    {"Come and join me, I'm in the lobby.", "Ayo gabung, aku di lobi.", "มาเล่นด้วยกันสิ ฉันอยู่ที่ล็อบบี้"},
    {"Thanks for the gift! I'll send you one tomorrow.",
     "Terima kasih hadiahnya! Besok aku kirim balik.", "ขอบคุณสำหรับของขวัญ! พรุ่งนี้จะส่งคืนให้นะ"},
    {"Sorry, I was away. What's up?", "Maaf, tadi aku pergi. Ada apa?",
     "ขอโทษนะ เมื่อกี้ไม่อยู่ มีอะไรเหรอ"},
    {"When does the daily sign-in reward start again?", "Kapan hadiah absen harian dimulai lagi?",
     "รางวัลเช็กอินรายวันจะเริ่มใหม่เมื่อไร"},
    {"It starts again at midnight, your local time. Sign in every day for a bigger reward on the "
     "seventh day!",
     "Dimulai lagi tengah malam, waktu setempatmu. Masuklah setiap hari untuk hadiah lebih besar "
     "di hari ketujuh!",
     "เริ่มใหม่ตอนเที่ยงคืนตามเวลาท้องถิ่นของคุณ เข้าสู่ระบบทุกวันเพื่อรับรางวัลที่ใหญ่ขึ้นในวันที่เจ็ด!"},
    {"Thank you for writing to us. We have looked into it, and everything on your account is in "
     "order now.",
     "Terima kasih sudah menghubungi kami. Kami sudah memeriksanya, dan semua di akunmu kini "
     "sudah beres.",
     "ขอบคุณที่ติดต่อเรา เราตรวจสอบแล้ว และตอนนี้ทุกอย่างในบัญชีของคุณเรียบร้อยดี"},

    // The system's messages in the marquee.
    {"Welcome! Play for fun, and take a break now and then.",
     "Selamat datang! Bermainlah untuk bersenang-senang, dan sesekali beristirahat.",
     "ยินดีต้อนรับ! เล่นเพื่อความสนุก และพักบ้างเป็นระยะ"},
    {"Our staff will never ask for your password.",
     "Staf kami tidak akan pernah meminta kata sandimu.", "ทีมงานของเราจะไม่ขอรหัสผ่านของคุณเด็ดขาด"},

    // The refusals that ordinary play can meet.
    {"The password is wrong.", "Kata sandi salah.", "รหัสผ่านไม่ถูกต้อง"},
    {"You do not have enough gold.", "Koinmu tidak cukup.", "ทองของคุณไม่พอ"},
    {"At least 20M gold must remain after the transfer and its fee.",
     "Setelah transfer dan biayanya, sisa koinmu minimal 20M.",
     "หลังหักยอดโอนและค่าธรรมเนียม ต้องเหลือทองอย่างน้อย 20M"},
    {"Choose your card's issuer first.", "Pilih penerbit kartumu dulu.", "กรุณาเลือกผู้ออกบัตรก่อน"},
    {"This reward cannot be claimed now.", "Hadiah ini belum bisa diambil.", "ยังรับรางวัลนี้ไม่ได้"},
    {"No more videos today.", "Tidak ada video lagi hari ini.", "วันนี้ไม่มีวิดีโอแล้ว"},
    {"This video has been paid for.", "Video ini sudah dibayar.", "วิดีโอนี้รับรางวัลไปแล้ว"},
    {"Please sign in again.", "Silakan masuk lagi.", "กรุณาเข้าสู่ระบบใหม่"},
    {"This login is not valid.", "Login ini tidak sah.", "การเข้าสู่ระบบนี้ไม่ถูกต้อง"},
    {"This bet is not valid.", "Taruhan ini tidak sah.", "เดิมพันนี้ไม่ถูกต้อง"},
    {"The new password is missing.", "Kata sandi baru belum diisi.", "ยังไม่ได้ใส่รหัสผ่านใหม่"},
    {"Only a VIP can deposit gold.", "Hanya VIP yang bisa menyimpan koin.",
     "เฉพาะ VIP เท่านั้นที่ฝากทองได้"},
    {"Transfers start at VIP 4.", "Transfer mulai dari VIP 4.", "โอนได้ตั้งแต่ VIP 4 ขึ้นไป"},
    {"This player is not your friend.", "Pemain ini bukan temanmu.", "ผู้เล่นนี้ไม่ใช่เพื่อนของคุณ"},
    {"The amount is too small.", "Jumlahnya terlalu kecil.", "จำนวนน้อยเกินไป"},
    {"This picture is not yours.", "Gambar ini bukan milikmu.", "รูปนี้ไม่ใช่ของคุณ"},
    {"This name cannot be used.", "Nama ini tidak bisa dipakai.", "ใช้ชื่อนี้ไม่ได้"},
    {"This device cannot be recognised.", "Perangkat ini tidak dikenali.", "ไม่รู้จักอุปกรณ์นี้"},
    {"Please describe the problem.", "Jelaskan masalahnya.", "โปรดอธิบายปัญหา"},
    {"Please choose a kind of question.", "Pilih jenis pertanyaan.", "โปรดเลือกประเภทคำถาม"},
    {"Come back tomorrow.", "Kembali lagi besok.", "กลับมาใหม่พรุ่งนี้"},
    {"No throws left.", "Lemparan sudah habis.", "ไม่เหลือสิทธิ์ทอยแล้ว"},
    {"There is no such gift code.", "Kode hadiah itu tidak ada.", "ไม่มีรหัสของขวัญนี้"},
    {"This gift code has been used.", "Kode hadiah ini sudah dipakai.", "รหัสของขวัญนี้ถูกใช้แล้ว"},
    {"There is no such match.", "Pertandingan itu tidak ada.", "ไม่มีการแข่งขันนี้"},
    {"You have no horns left.", "Toamu sudah habis.", "โทรโข่งของคุณหมดแล้ว"},
    {"A horn needs a text.", "Toa perlu teks.", "โทรโข่งต้องมีข้อความ"},
    {"This gift is not on sale.", "Hadiah ini tidak dijual.", "ของขวัญนี้ไม่มีขาย"},
    {"There is no such player.", "Pemain itu tidak ada.", "ไม่มีผู้เล่นนี้"},
    {"You do not own this gift.", "Kamu tidak memiliki hadiah ini.", "คุณไม่มีของขวัญนี้"},
    {"This item is not on sale.", "Barang ini tidak dijual.", "สินค้านี้ไม่มีขาย"},
    {"This request is no longer there.", "Permintaan ini sudah tidak ada.", "ไม่มีคำขอนี้แล้ว"},
    {"You are friends already.", "Kalian sudah berteman.", "เป็นเพื่อนกันอยู่แล้ว"},
    {"This gift is no longer there.", "Hadiah ini sudah tidak ada.", "ไม่มีของขวัญนี้แล้ว"},
    {"You can only send gifts to friends.", "Hadiah hanya bisa dikirim ke teman.",
     "ส่งของขวัญได้เฉพาะเพื่อน"},
    {"You sent this friend a gift today.", "Kamu sudah mengirim hadiah ke teman ini hari ini.",
     "วันนี้คุณส่งของขวัญให้เพื่อนคนนี้แล้ว"},
    {"Not signed in.", "Belum masuk.", "ยังไม่ได้เข้าสู่ระบบ"},
    {"You have shared today already.", "Kamu sudah berbagi hari ini.", "วันนี้คุณแชร์ไปแล้ว"},
    {"This mail is no longer there.", "Surat ini sudah tidak ada.", "ไม่มีจดหมายนี้แล้ว"},
    {"This reward has been claimed.", "Hadiah ini sudah diambil.", "รับรางวัลนี้ไปแล้ว"},
    {"You have no spins left.", "Kesempatan putarmu sudah habis.", "คุณไม่มีสิทธิ์หมุนเหลือแล้ว"},
    {"Win more hands to earn a spin.", "Menangkan lebih banyak ronde untuk dapat putaran.",
     "ชนะให้มากขึ้นเพื่อรับสิทธิ์หมุน"},
    {"Enter your phone number.", "Masukkan nomor teleponmu.", "กรอกหมายเลขโทรศัพท์ของคุณ"},
    {"The fund is not full yet.", "Dana belum penuh.", "กองทุนยังไม่เต็ม"},
    {"You have claimed this prize.", "Kamu sudah mengambil hadiah ini.", "คุณรับรางวัลนี้ไปแล้ว"},
    {"This request is not valid.", "Permintaan ini tidak sah.", "คำขอนี้ไม่ถูกต้อง"},
    {"There is no such lottery item.", "Barang undian itu tidak ada.", "ไม่มีรายการลุ้นโชคนี้"},
    {"This issue is not on sale.", "Periode ini tidak sedang dijual.", "งวดนี้ไม่ได้เปิดขาย"},
    {"Not that many lucky codes are left.", "Kode hoki yang tersisa tidak sebanyak itu.",
     "เลขนำโชคเหลือไม่ถึงจำนวนนั้น"},
    {"You have not won this prize.", "Kamu tidak memenangkan hadiah ini.", "คุณไม่ได้ถูกรางวัลนี้"},
    {"Enter a phone number of 8 to 13 digits.", "Masukkan nomor telepon 8 sampai 13 angka.",
     "กรอกหมายเลขโทรศัพท์ 8 ถึง 13 หลัก"},
    {"Enter your address.", "Masukkan alamatmu.", "กรอกที่อยู่ของคุณ"},
    {"Enter your name.", "Masukkan namamu.", "กรอกชื่อของคุณ"},
};

// What `text` has in place of the pattern's "{}"; empty where it does not fit the pattern.
std::string_view AmountIn(std::string_view text, std::string_view pattern) {
  // The pattern is split at the placeholder: what stands before it, the amount, and what stands
  // after it. For "Win {} gold", at is 4, the front is "Win " and the tail is " gold". A pattern
  // without a placeholder gives an empty result at once, which leaves the phrase to the plain
  // comparison in Reword.
  const std::size_t at = pattern.find(kAmount);
  // The test of the front also guards the next step: it proves that the text has at least `at`
  // characters, without which remove_prefix would be undefined. A pattern that begins with the
  // placeholder has an empty front, which every text passes, so there the amount and the tail
  // decide alone.
  if (at == pattern.npos || !text.starts_with(pattern.substr(0, at))) return {};
  text.remove_prefix(at);
  // Takes the longest run of amount characters from the start. For "50K gold" that is "50K". If
  // the text has nothing but such characters, as in "100", find_first_not_of gives npos and substr
  // takes all of it. If the first character is none of them, as in "Win 5 gold" against "{} gold",
  // the amount is empty.
  const std::string_view amount = text.substr(0, text.find_first_not_of(kAmountCharacters));
  // The rest has to equal the tail completely, not just begin with it. "3 hands" against the tail
  // of "Play {} hand" leaves " hands", which is not " hand", so the search goes on to "Play {}
  // hands". This also sorts out words that happen to start with an amount character: "Balloon"
  // yields "B", but "alloon" equals no tail. The result is a view into the caller's text and is
  // valid only as long as that text is.
  return text.substr(amount.size()) == pattern.substr(at + kAmount.size()) ? amount : "";
}

}  // namespace

// Finds the row for a text and fills its amount into the translation. A text that no row fits
// comes back in English, so a missing phrase shows up as an English text in the game and not as an
// error.
std::string Reword(std::string_view english, std::string_view language) {
  // Compares with the exact codes. Any other language, the empty text of a client that sent none
  // included, gets the English without a search.
  if (language != "id" && language != "th") return std::string(english);
  for (const Phrase& phrase : kPhrases) {
    // A row can fit in two ways: its pattern yields an amount, or the whole text equals it. "1
    // player" fits only in the second way, having a row of its own without a placeholder, while "5
    // players" fits "{} players" with the amount "5".
    const std::string_view amount = AmountIn(english, phrase.en);
    // An empty amount alone does not mean that the row fails, since a phrase without a placeholder
    // always gives one; hence the second test. A text with nothing in the place of the amount,
    // such as " gold", fails both and is passed over.
    if (amount.empty() && english != phrase.en) continue;
    std::string text(language == "id" ? phrase.id : phrase.th);
    // The placeholder is searched for again because its place differs between languages: "50K
    // phone credit" becomes "Pulsa 50K", with the amount at the end. Without an amount the text
    // goes out as it stands, so a phrase that is sent with its "{}" still open keeps it in the
    // translation. If a translation lacked the "{}", find would give npos and replace would throw
    // std::out_of_range. Working on bytes does no harm to the Thai: in UTF-8 the two ASCII braces
    // cannot be part of another character.
    return amount.empty() ? text : text.replace(text.find(kAmount), kAmount.size(), amount);
  }
  return std::string(english);
}

// Builds a translated copy and leaves the answer it was given as it is, so a fixture's data or one
// broadcast record can serve players of different languages in turn. It calls itself for lists and
// objects, down to the plain values.
Json RewordAnswer(const Json& answer, std::string_view language) {
  if (answer.IsList()) {
    Json list = Json::List();
    // The items of a list have no key, so a text that stands directly in a list is not translated:
    // {"reward": ["Horn"]} stays as it is, while {"reward": [{"name": "Horn"}]} is translated
    // through the inner key.
    for (const Json& item : answer.Items()) list.Push(RewordAnswer(item, language));
    return list;
  }
  // Numbers, truth values and bare texts end the descent here unchanged. A bare text gets this far
  // only from a list, from a key outside kReadMembers, or as the whole answer.
  if (!answer.IsObject()) return answer;
  Json record = Json::Object();
  for (const auto& [key, value] : answer.Members()) {
    // Both conditions are needed. A listed key may also hold a number, as in {"no": 3}, or an
    // object; such a value goes through RewordAnswer, which returns the number unchanged and
    // descends into the object.
    const bool isRead = value.IsText() && std::ranges::count(kReadMembers, key) > 0;
    // Every member is set in the new record, translated or not, so the client finds the same keys
    // in each language.
    record.Set(key, isRead ? Json(Reword(value.Text(), language)) : RewordAnswer(value, language));
  }
  return record;
}

}  // namespace meja::standin
