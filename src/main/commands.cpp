#include "main/commands.h"

#include "common/version.h"
#include "i18n/messages.h"

namespace hushwell {
namespace {

int run_unknown_argument(std::string_view argument, const CommandPlatform& platform) {
    platform.print_line(format_message(MessageKey::CliUnknownArgument, {{"arg", argument}}));
    print_help(platform);
    return kExitFailure;
}

}  // namespace

std::string error_line(std::string_view text) {
    return format_message(MessageKey::CliError, {{"message", text}});
}

void print_help(const CommandPlatform& platform) {
    platform.print_line(format_message(MessageKey::HelpTitle));
    for (const MessageKey key :
         {MessageKey::HelpNoArguments, MessageKey::HelpBreak, MessageKey::HelpBedtime,
          MessageKey::HelpCheck, MessageKey::HelpMakePortable, MessageKey::HelpVersion,
          MessageKey::HelpHelp}) {
        platform.print_line(message_text(key));
    }
}

std::string version_text() {
    return std::string(message_text(MessageKey::AppName)) + " " + std::string(kProductVersion);
}

int run_command(const Arguments& arguments, const CommandPlatform& platform) {
    if (arguments.first_invalid) {
        return run_unknown_argument(arguments.texts[*arguments.first_invalid], platform);
    }
    const std::string_view command = arguments.texts.front();
    if (command == "--help" || command == "-h" || command == "/?") {
        print_help(platform);
        return kExitSuccess;
    }
    if (command == "--version") {
        platform.print_line(version_text());
        return kExitSuccess;
    }
    if (command == "--break" || command == "--bedtime") {
        const std::vector<std::string> further(arguments.texts.begin() + 1, arguments.texts.end());
        return command == "--break" ? platform.run_break(further) : platform.run_bedtime(further);
    }
    if (command == "--check") return platform.run_check();
    if (command == "--make-portable") return platform.run_make_portable();
    return run_unknown_argument(command, platform);
}

}  // namespace hushwell
