// The customer service: questions, from players and from devices that have not signed in, and a
// reply from the staff a little later.
#include <map>
#include <vector>

#include "standin/Core/Server.h"
#include "standin/Core/Wording.h"

namespace meja::standin {
namespace {

// Keeps lists of questions per writer in the server's Desk state and serves them to signed-in
// players and bare devices through the same two handlers. Ask stores a question, returns it
// unanswered and schedules the reply, which is written into the stored copy, so the writer sees it
// when History is next requested. Screenshots are kept in memory and served back under /feedback/.
constexpr int kRefused = 1;
constexpr double kReplySeconds = 20;
constexpr int kKinds = 5;
constexpr const char* kTimeFormat = "%Y-%m-%d %H:%M";

struct Question {
  Json ToJson() const {
    return {{"qtime", askedAt},   {"q", text},  {"qimg", picture},
            {"atime", repliedAt}, {"a", reply}, {"aimg", ""}};
  }

  std::string askedAt;
  std::string text;
  std::string picture;
  std::string repliedAt;
  std::string reply;
};

struct Desk {
  // By writer: a player's id, or a device's.
  std::map<std::string, std::vector<Question>> questions;
  std::map<std::string, std::string> screenshots;  // By file name.
  int uploads = 0;
};

// The prefix keeps the two kinds of id apart: player 7 and a device called 7 have separate lists.
// A signed-in player counts as the writer even if the request names a device, and an empty result
// means that neither is known.
std::string WriterOf(const Request& request) {
  if (request.player) return "player " + std::to_string(request.player->id);
  const std::string device = request.params["device_main"].Text();
  return device.empty() ? "" : "device " + device;
}

// A player's list begins with an earlier question and its reply, in his language.
std::vector<Question>& QuestionsOf(Server& server, const Request& request,
                                   const std::string& writer) {
  auto& all = server.State<Desk>().questions;
  // This test has to come before all[writer], which creates the entry. A device gets no sample
  // question, so its list starts empty.
  if (!all.contains(writer) && request.player) {
    const std::string& language = request.player->language;
    const std::string earlier =
        server.clock().Format(kTimeFormat, server.clock().UnixSeconds() - 86400);
    all[writer].push_back(
        {earlier, Reword("When does the daily sign-in reward start again?", language), "", earlier,
         Reword("It starts again at midnight, your local time. Sign in every day for a bigger "
                "reward on the seventh day!",
                language)});
  }
  return all[writer];
}

Reply History(Server& server, const Request& request) {
  const std::string writer = WriterOf(request);
  if (writer.empty()) return Reply::Error(kRefused, "This device cannot be recognised.");
  Json list = Json::List();
  for (const Question& question : QuestionsOf(server, request, writer))
    list.Push(question.ToJson());
  return Json{{"list", list}};
}

Reply Ask(Server& server, const Request& request) {
  const std::string writer = WriterOf(request);
  if (writer.empty()) return Reply::Error(kRefused, "This device cannot be recognised.");
  const std::string text = request.params["content"].Text();
  const int kind = request.params["type"].Int();
  if (text.empty()) return Reply::Error(kRefused, "Please describe the problem.");
  if (kind < 1 || kind > kKinds) return Reply::Error(kRefused, "Please choose a kind of question.");
  Desk& desk = server.State<Desk>();
  Question question{server.clock().Format(kTimeFormat), text};
  // The upload number is used up only after the checks above have passed. The map key is the bare
  // name, such as question-1.jpg, while the question holds the full URL.
  if (request.file) {
    const std::string name = "question-" + std::to_string(++desk.uploads) + ".jpg";
    desk.screenshots[name] = request.file->bytes;
    question.picture = server.Url("/feedback/" + name);
  }
  std::vector<Question>& questions = QuestionsOf(server, request, writer);
  questions.push_back(question);
  // The delayed reply finds its question by writer and index, because a reference into the vector
  // could dangle once another question is added. Questions are only ever appended, so the index
  // stays right. A player's first own question has index 1, after the sample; a device's has 0.
  const std::size_t index = questions.size() - 1;
  const std::string language = request.player ? request.player->language : "en";
  server.After(kReplySeconds, [&server, writer, index, language] {
    Question& asked = server.State<Desk>().questions[writer].at(index);
    asked.repliedAt = server.clock().Format(kTimeFormat);
    asked.reply = Reword(
        "Thank you for writing to us. We have looked into it, and everything on your account is "
        "in order now.",
        language);
  });
  return question.ToJson();
}

}  // namespace

void AddFeedback(Server& server) {
  for (const char* method : {"Feedback.get", "Feedback.getFeedbackNologin"}) {
    server.OnRequest(method, [&server](Request& request) { return History(server, request); });
  }
  for (const char* method : {"Feedback.add", "Feedback.addFeedbackNologin"}) {
    server.OnRequest(method, [&server](Request& request) { return Ask(server, request); });
  }
  server.OnPage("/feedback/", [&server](const PageRequest& page) -> std::optional<Page> {
    const auto& screenshots = server.State<Desk>().screenshots;
    // The keys are bare file names, so the path has to arrive without the /feedback/ prefix.
    const auto found = screenshots.find(page.path);
    if (found == screenshots.end()) return std::nullopt;
    return Page{found->second, "image/jpeg"};
  });
}

}  // namespace meja::standin
