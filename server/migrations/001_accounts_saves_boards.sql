-- Accounts, their sign-in tokens, saved games, the leaderboards and achievements.

CREATE TABLE accounts (
    id bigserial PRIMARY KEY,
    -- The identifier other players see on the boards; random, so ids say nothing of sign-up order.
    player_id text COLLATE "C" NOT NULL UNIQUE,
    display_name text NOT NULL UNIQUE,
    -- libsodium's crypto_pwhash_str (Argon2id), salt and parameters included.
    password_hash text NOT NULL,
    created_at timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE sessions (
    -- SHA-256 of the token: the database never holds a usable token.
    token_hash bytea PRIMARY KEY,
    account_id bigint NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    expires_at timestamptz NOT NULL,
    created_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX sessions_by_account ON sessions (account_id);

CREATE TABLE saved_games (
    account_id bigint NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    name text NOT NULL,
    -- Counts commits from 1; a commit names the version it read and is refused when it is not this.
    version bigint NOT NULL CHECK (version > 0),
    bytes bytea NOT NULL,
    description text NOT NULL,
    played_seconds double precision NOT NULL,
    updated_at timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (account_id, name)
);

-- Each player's best (smallest) score per board.
CREATE TABLE scores (
    leaderboard text COLLATE "C" NOT NULL,
    account_id bigint NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    player_id text COLLATE "C" NOT NULL,
    value bigint NOT NULL CHECK (value >= 0),
    posted_at timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (leaderboard, account_id)
);
-- Top pages and ranks read the board in score order, ties by player id.
CREATE INDEX scores_in_rank_order ON scores (leaderboard, value, player_id);

CREATE TABLE achievements (
    account_id bigint NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
    achievement text COLLATE "C" NOT NULL,
    unlocked_at timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (account_id, achievement)
);
