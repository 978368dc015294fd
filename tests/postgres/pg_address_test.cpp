// Which store addresses name PostgreSQL, and that no password survives
// redaction, message scrubbing or the process title.

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "history/postgres/PgAddress.h"

namespace zerb {
namespace {

TEST(PgAddress, TellsPostgresAddressesFromFilePaths) {
  const struct {
    const char* address;
    bool postgres;
  } rows[] = {
      {"postgresql://user@host:5432/db?sslmode=require", true},
      {"postgres://host/db", true},
      {"host=/run/postgresql dbname=history", true},
      {"  dbname = history", true},
      {"service=zerb", true},
      {"history.db", false},
      {"/var/lib/zerb/site=42.db", false},
      // Any word as the first keyword: a misspelt one, or one only a newer
      // libpq knows, never makes a file of the address and its password.
      {"site=42.db", true},
      {"keepalives=1 host=db.example dbname=zerb user=ann password=S3cret", true},
      {"client_encoding=UTF8 host=h password=S3cret", true},
      {"hots=h password=S3cret", true},
      {"\tsslmode\t=\trequire", true},
      {"./site=42.db", false},
      {"my-store=1.db", false},
      {"=x", false},
      {"my store=1.db", false},
      {"postgresql:/not-a-uri", false},
      {"", false},
  };
  for (const auto& row : rows) EXPECT_EQ(IsPostgresAddress(row.address), row.postgres) << row.address;
}

TEST(PgAddress, SqlitePrefixMakesAnyNameAFile) {
  const struct {
    const char* text;
    bool postgres;
    const char* location;
  } rows[] = {
      {"sqlite:site=42.db", false, "site=42.db"},
      {"sqlite:postgresql://h/db", false, "postgresql://h/db"},
      {"sqlite:", false, ""},
      {"history.db", false, "history.db"},
      {"host=h dbname=d", true, "host=h dbname=d"},
      {"postgres://h/d", true, "postgres://h/d"},
  };
  for (const auto& row : rows) {
    const StoreLocation at = LocateStore(row.text);
    EXPECT_EQ(at.postgres, row.postgres) << row.text;
    EXPECT_EQ(at.text, row.location) << row.text;
  }
}

TEST(PgAddress, RedactionRemovesEveryPasswordAndKeepsTheRest) {
  const struct {
    const char* address;
    const char* redacted;
  } rows[] = {
      {"postgresql://ann:s3cret@db.example:5433/hist", "postgresql://ann@db.example:5433/hist"},
      {"postgresql://ann:p%40ss@host/db?sslmode=require", "postgresql://ann@host/db?sslmode=require"},
      {"postgresql://host/db?password=s3cret", "postgresql://host/db?"},
      {"postgresql://host/db?password=s3cret&user=ann", "postgresql://host/db?user=ann"},
      {"postgresql://host/db?user=ann&password=s3cret&sslmode=disable", "postgresql://host/db?user=ann&sslmode=disable"},
      {"postgresql://ann@host:5432/db", "postgresql://ann@host:5432/db"},
      {"postgresql://host:5432/db", "postgresql://host:5432/db"},
      {"host=h password=s3cret dbname=d", "host=h dbname=d"},
      {"host=h password = 'two words\\' s3cret' dbname=d", "host=h dbname=d"},
      {"password=s3cret", ""},
      {"host=/tmp password=s3cret", "host=/tmp"},
      {"history.db", "history.db"},
      {"host=h sslpassword=k3y sslkey=/k", "host=h sslkey=/k"},
      {"host=h oops password=s3cret", "host=h oops"},
      {"postgresql://host/db?sslpassword=k3y&sslmode=require", "postgresql://host/db?sslmode=require"},
      {"postgresql://host/db?pass%77ord=s3cret", "postgresql://host/db?"},
      {"postgresql://host/db?%50ASSWORD=kept", "postgresql://host/db?%50ASSWORD=kept"},
  };
  for (const auto& row : rows) EXPECT_EQ(RedactedAddress(row.address), row.redacted) << row.address;
}

TEST(PgAddress, PasswordsAsWrittenAndAsLibpqReadsThem) {
  const struct {
    const char* address;
    std::vector<std::string> passwords;
  } rows[] = {
      {"postgresql://ann:p%40ss@host/db?sslpassword=k%2fy", {"p%40ss", "p@ss", "k%2fy", "k/y"}},
      {"host=h password='it\\'s' sslpassword=plain", {"it\\'s", "it's", "plain"}},
      {"host=h password=", {}},
      {"history.db", {}},
  };
  for (const auto& row : rows) EXPECT_EQ(PasswordsIn(row.address), row.passwords) << row.address;
}

TEST(PgAddress, MessagesLoseTheAddressPasswordAndAnyCopyOfIt) {
  const std::string uri = "postgresql://ann:s3cret@host:x/db";
  EXPECT_EQ(ScrubbedMessage("bad URI: \"" + uri + "\"", uri), "bad URI: \"postgresql://ann@host:x/db\"");
  EXPECT_EQ(ScrubbedMessage("missing \"=\" after \"s3cret\"", "host=h password='s3cret'"),
            "missing \"=\" after \"***\"");
}

TEST(PgAddress, ArgumentsShowNoPasswordAfterHiding) {
  std::vector<std::string> args = {"zerb32-cli", "import", "--db", "postgresql://ann:s3cret@host/db",
                                   "--db=host=h password=s3cret", "--db=postgres://h/d?password=s3cret",
                                   "site=42.db"};
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  HidePasswordsInArguments(static_cast<int>(argv.size()), argv.data());
  for (const auto& arg : args) EXPECT_EQ(arg.find("s3cret"), std::string::npos) << arg;
  EXPECT_EQ(args[3], "postgresql://ann:xxxxxx@host/db");
  EXPECT_EQ(args[6], "site=42.db");
}

}  // namespace
}  // namespace zerb
