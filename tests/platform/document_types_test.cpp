/*
 * Registers a made-up document type and compares, byte for byte, the three text files that tell a
 * Linux desktop about it. The user's mimeapps.list may already hold other entries, so it is tried
 * with several starting contents. The desktop entry and the MIME description are written afresh
 * and checked once at the end.
 */
#include "platform/document_types.h"
#include "platform/files/file_system.h"
#include "platform/user_folders.h"
#include "support/test_data.h"

namespace {

// The names below derive from these fields: "My.Document" becomes "my-document", and the program
// is called "run" after the last part of its path. The space in the path is there to test the
// quoting in Exec.
const DocumentType kType{"/opt/My Suite/run", {"<svg/>", "<svg/>"}, "My.Document", "My document", ".mine"};

TEST(DocumentTypes, OpeningSuchAFileStartsTheProgramOnEveryDesktop)
{
    const CString list = UserConfigFolder() + "mimeapps.list";
    const CString mine = "application/x-my-document=my-document.desktop;";
    // Pairs of the list before and after. A missing section is added at the end, after a line
    // break if the last line lacks one. An existing section gets the entry right below its
    // heading, and an existing entry gets the program appended. Nothing changes if the program is
    // already listed or the user has removed the association.
    const std::pair<CString, CString> cases[] = {
        {"", "[Added Associations]\n" + mine + "\n"},
        {"[Default Applications]\ntext/plain=vim.desktop;",
         "[Default Applications]\ntext/plain=vim.desktop;\n[Added Associations]\n" + mine + "\n"},
        {"[Added Associations]\r\ntext/plain=vim.desktop;\r\n",
         "[Added Associations]\r\n" + mine + "\ntext/plain=vim.desktop;\r\n"},
        {"[Added Associations]\napplication/x-my-document = other.desktop\n",
         "[Added Associations]\napplication/x-my-document = other.desktop;my-document.desktop;\n"},
        {"[Added Associations]\n" + mine + "\n", "[Added Associations]\n" + mine + "\n"},
        {"[Removed Associations]\n" + mine + "\n", "[Removed Associations]\n" + mine + "\n"},
    };
    for (const auto& [before, after] : cases) {
        // Each case starts without the list of the previous one, and an empty text stands for a
        // file that does not exist.
        RemoveFile(list);
        if (!before.IsEmpty())
            PutFile(list, before);
        ASSERT_TRUE(RegisterDocumentType(kType));
        EXPECT_EQ(FileText(list), after) << before.str();
    }

    EXPECT_EQ(FileText(UserDataFolder() + "applications/my-document.desktop"),
              "[Desktop Entry]\nType=Application\nName=run\nExec=\"/opt/My Suite/run\" %f\nIcon=my-document\n"
              "MimeType=application/x-my-document;\nNoDisplay=true\n");
    EXPECT_EQ(FileText(UserDataFolder() + "mime/packages/my-document.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"application/x-my-document\">\n"
              "    <comment>My document</comment>\n"
              "    <glob pattern=\"*.mine\"/>\n"
              "  </mime-type>\n"
              "</mime-info>\n");
}

} // namespace
