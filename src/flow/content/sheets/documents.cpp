/*
 * Reads where the online documents are and turns one page of them into an HTTP request, then its
 * reply into a Sheet. PageDownload does no network work itself: the caller sends Request() and
 * hands the reply to Finish.
 */
#include "flow/content/sheets/documents.h"

#include "engine/base/log.h"
#include "platform/json_text.h"

namespace quorvex::flow {
namespace {

constexpr std::size_t kLargestSheet = 16 << 20;

}  // namespace

Documents Documents::Read(const std::filesystem::path& file) {
    const auto settings = platform::ReadJsonObjectFile(file);
    Documents documents;
    platform::ReadJsonMember(settings, "documentID_EN", documents.ids.english);
    platform::ReadJsonMember(settings, "documentID_TR", documents.ids.turkish);
    platform::ReadJsonMember(settings, "url", documents.url);
    return documents;
}

// The address pattern is known only at run time, hence fmt::runtime. It may use {document} and
// {page}; an unknown placeholder makes fmt throw here, before anything is sent.
PageDownload::PageDownload(const Documents& documents, core::TarvelLocalizationLanguages language,
                           std::string_view page)
    : name(fmt::format("{} {}", NameOf(language), page)),
      request{.url = fmt::format(fmt::runtime(documents.url),
                                 fmt::arg("document", platform::EscapeUrl(documents.ids[language])),
                                 fmt::arg("page", page)),
              .timeout = std::chrono::seconds(30),
              .maxReplyBytes = kLargestSheet,
              .followRedirects = true} {}

Sheet PageDownload::Finish(const platform::HttpResponse& reply, int percentDone) const {
    // Without a transport error the status is the reason, as in "the server answered 404".
    if (!reply.Succeeded()) {
        const auto reason = reply.error.empty() ? fmt::format("the server answered {}", reply.status) : reply.error;
        throw SheetError(fmt::format("{}: cannot be downloaded: {}", name, reason));
    }
    engine::LogInfo("{} -- progress: {}%", name, percentDone);
    // The Sheet constructor parses the body, so a reply that is no valid CSV throws here, after
    // its progress was logged.
    return {name, reply.body};
}

}  // namespace quorvex::flow
