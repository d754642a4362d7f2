// The started-application fixture.
#include "tests/app/app_fixture.h"

#include <fstream>

#include "app/app_resources.h"
#include "platform/frame_wnd.h"
#include "tests/support/atlas_file.h"
#include "tests/support/gl_recorder.h"

void AppFixture::SetUp()
{
    // Drops the GL calls recorded by earlier tests in the process, so the stamps set up below
    // count from this test's start.
    gl_recorder::Clear();
    previousDir = std::filesystem::current_path();
    // The process id and test name keep test processes that run at the same time out of each
    // other's directories.
    scratch = std::filesystem::temp_directory_path() /
              ("velkor-app-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);
    // Each log entry's stamp is the number of GL calls recorded so far, which GLCallsBetween uses
    // as an index into that record.
    backend.Log().SetStampSource([] { return gl_recorder::Calls().size(); });
    AfxSetResourceProvider(&AppResources());
}

void AppFixture::TearDown()
{
    // The window goes while its application object still exists. app is null if Start never ran or
    // could not write the atlas.
    if (app && app->m_pMainWnd)
        app->m_pMainWnd->DestroyWindow();
    app.reset();
    // Leaves the scratch directory before deleting it, so the process is not left with a removed
    // working directory.
    std::filesystem::current_path(previousDir);
    std::filesystem::remove_all(scratch);
}

BOOL AppFixture::Start(bool withAtlas)
{
    // The relative name lands in scratch because SetUp changed the working directory. The atlas
    // has to be there before InitInstance runs.
    if (withAtlas && !WriteUniformAtlas("image.dat", '\x40'))
        return FALSE;
    app = std::make_unique<CVelkor2App>();
    char name[] = "velkor";
    char* argv[] = {name, nullptr};
    AfxWinInit(backend, 1, argv);
    return app->InitInstance();
}

CVelkor2View* AppFixture::View() const
{
    auto* frame = app ? dynamic_cast<CFrameWnd*>(app->m_pMainWnd) : nullptr;
    return frame ? dynamic_cast<CVelkor2View*>(frame->GetActiveView()) : nullptr;
}

CWnd* AppFixture::Frame() const { return app ? app->m_pMainWnd : nullptr; }

std::vector<std::string> AppFixture::LinesFrom(std::size_t first) const
{
    const auto lines = backend.Log().Lines();
    if (first >= lines.size())
        return {};
    return {lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end()};
}

std::vector<std::string> AppFixture::GLCallsBetween(std::size_t a, std::size_t b) const
{
    const auto& entries = backend.Log().Entries();
    std::vector<std::string> names;
    // An index past the log's end yields an empty list instead of an out-of-range read.
    if (a >= entries.size() || b >= entries.size())
        return names;
    const auto& calls = gl_recorder::Calls();
    // The range is half-open: stamps 10 and 13 give calls 10, 11 and 12. Equal stamps give none.
    for (std::size_t i = entries[a].stamp; i < entries[b].stamp && i < calls.size(); ++i)
        names.push_back(calls[i].name);
    return names;
}

std::size_t AppFixture::Find(const std::string& text, std::size_t from) const
{
    const auto lines = backend.Log().Lines();
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i] == text)
            return i;
    ADD_FAILURE() << "no log line \"" << text << "\" from " << from;
    // ADD_FAILURE does not stop the test, so the caller goes on with this index; LinesFrom answers
    // it with an empty list.
    return lines.size();
}
