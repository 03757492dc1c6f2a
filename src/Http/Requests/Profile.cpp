/*
 * Sends profile changes, pictures and feedback. Calls that may carry a file go through HttpSend
 * with a pointer to the caller's picture, the rest through Request, and the Nologin pair adds the
 * device ids because no player is there to name the sender.
 */
#include "Http/Http.h"
#include "Http/HttpApi.h"
#include "Http/HttpParams.h"

namespace meja {
namespace {

// Feedback may come without a picture.
const Upload* IfGiven(const Upload& picture) { return picture.bytes.empty() ? nullptr : &picture; }

}  // namespace

void HttpRequest::SendUserInfo(Scope& scope, Text playerName, int sex, const Json& signature,
                               Done done) {
  Request(scope, HttpApi::User_Update,
          {{"nick", playerName}, {"sex", sex}, {"signature", signature}}, done);
}

// The picture is passed on even if its bytes are empty; only the feedback calls turn that into no
// file.
void HttpRequest::UploadImage(Scope& scope, Text type, const Upload& picture, Done done) {
  HttpSend(HttpApi::Upload_Image, {{"type", type}}, &picture, {scope, done});
}

// Shares Upload_Image with the upload; what differs is that a filename is sent and no file.
void HttpRequest::DeleteImage(Scope& scope, Text type, Text fileName, Done done) {
  Request(scope, HttpApi::Upload_Image, {{"type", type}, {"filename", fileName}}, done);
}

void HttpRequest::GetTodayPlayInfo(Scope& scope, Done done) {
  Request(scope, HttpApi::Base_TodayPlayInfo, {}, done);
}

void HttpRequest::SendFeedback(Scope& scope, Text content, const Upload& picture,
                               const Json& feedbackType, Done done) {
  HttpSend(HttpApi::Feedback_Send, {{"content", content}, {"type", feedbackType}}, IfGiven(picture),
           {scope, done});
}

void HttpRequest::SendFeedbackNologin(Scope& scope, Text content, const Upload& picture,
                                      const Json& feedbackType, Done done) {
  const Json param = WithDeviceIds({{"content", content}, {"type", feedbackType}});
  HttpSend(HttpApi::Feedback_SendNologin, param, IfGiven(picture), {scope, done});
}

void HttpRequest::GetFeedback(Scope& scope, Done done) {
  Request(scope, HttpApi::Feedback_Get, {}, done);
}

void HttpRequest::GetFeedbackNologin(Scope& scope, Done done) {
  // WithDeviceIds sets members on what it is given, so it starts from an empty object.
  Request(scope, HttpApi::Feedback_GetNologin, WithDeviceIds(Json::Object()), done);
}

}  // namespace meja
